// The sweep of what a killed process left behind while it wrote files.
#include "platform/leftovers.h"

#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/folder_entries.h"
#include "platform/paths.h"
#include "platform/temporary_names.h"

namespace {

bool matches_any(const std::vector<std::string>& patterns, const std::string& name,
                 std::string_view ending) {
  for (const std::string& pattern : patterns) {
    if (::fnmatch((pattern + std::string(ending)).c_str(), name.c_str(), 0) == 0) return true;
  }
  return false;
}

// Whether `name` (what follows the prefix's own part of a name in its folder) is a leftover:
// the temporary file of any name written, or a temporary name itself.
bool is_leftover(const WrittenNames& written, const std::string& start, std::string_view name) {
  const std::string_view after_start = name.substr(std::min(name.size(), kTemporaryStart.size()));
  if (name.starts_with(kTemporaryStart) && after_start.starts_with(start)) {
    const std::string rest(after_start.substr(start.size()));
    if (matches_any(written.kept, rest, kTemporaryEndPattern) ||
        matches_any(written.temporary, rest, kTemporaryEndPattern)) {
      return true;
    }
  }
  return name.starts_with(start) &&
         matches_any(written.temporary, std::string(name.substr(start.size())), "");
}

}  // namespace

std::vector<std::string> remove_leftovers(const WrittenNames& written) {
  const std::string folder = folder_of(written.prefix);
  const std::string start = written.prefix.substr(folder.size());

  std::vector<std::string> failures;
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return failures;
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_leftover(written, start, entry->d_name)) continue;
    if (!is_plain_file(listing, *entry)) continue;
    if (::unlinkat(::dirfd(listing), entry->d_name, 0) != 0 && errno != ENOENT) {
      failures.push_back(folder + entry->d_name + ": " + std::strerror(errno));
    }
  }
  ::closedir(listing);
  return failures;
}

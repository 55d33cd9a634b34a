// The station folder a run works in: the folders of -C entered in turn, and its name.
#include "run/station_folder.h"

#include "platform/file_system.h"

namespace {

// `folder` made absolute against `base` by its text alone, without its final separators:
// a link on the way stays the name it was given by, as a shell's cd keeps it.
std::string absolute(const std::string& base, const std::string& folder) {
  std::string path = folder;
  if (folder.front() != '/') {
    path = base.empty() || base.back() == '/' ? base + folder : base + "/" + folder;
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

// A relative first folder is taken from the current directory as the system names it; the
// ones after it from the folder before, as given.
EnteredFolder enter_folders(const std::vector<std::string>& folders) {
  EnteredFolder result;
  for (const std::string& folder : folders) {
    std::string base = result.folder;
    std::string unnamed;
    if (base.empty() && folder.front() != '/') current_directory(&base, &unnamed);
    result.folder = absolute(base, folder);
    if (!enter_directory(folder, &result.reason)) {
      result.entered = false;
      return result;
    }
  }
  return result;
}

std::string station_name(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path.substr(path.rfind('/') + 1);
}

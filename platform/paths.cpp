// The folder parts of the paths the settings and the runs name, as text.
#include "platform/paths.h"

std::string folder_of(const std::string& path) {
  const std::size_t last = path.rfind('/');
  return last == std::string::npos ? "" : path.substr(0, last + 1);
}

std::string folder_named(const std::string& folder) {
  std::string named = folder;
  while (named.size() > 1 && named.back() == '/') named.pop_back();
  return named.empty() ? "." : named;
}

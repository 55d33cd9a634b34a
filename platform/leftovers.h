// The sweep of what a killed process left behind while it wrote files.
#pragma once

#include <string>
#include <vector>

/// The names a process writes after one prefix (taken literally, such as a folder of the
/// settings), as fnmatch(3) patterns: `kept` for files it leaves in place, `temporary` for files
/// it deletes again itself.
struct WrittenNames {
  std::string prefix;
  std::vector<std::string> kept;
  std::vector<std::string> temporary;
};

/// Deletes what a process that ended while writing the files of `written` left behind: the
/// temporary files that `PosixFileSystem::WriteFile` makes for every one of its names, and the
/// files named by `written.temporary` themselves. Only regular files named exactly so are
/// deleted, found in one listing of the folder. Returns each one that could not be, as "<path>:
/// <reason>"; a folder that cannot be listed gives none.
std::vector<std::string> remove_leftovers(const WrittenNames& written);

// The folder parts of the paths the settings and the runs name, as text.
#pragma once

#include <string>

/// The folder part of a path: everything up to and including its last "/"; "" when it has
/// none.
std::string folder_of(const std::string& path);

/// The folder a folder of the settings names, as the file system sees it: "" is the current
/// directory, and a final "/" is dropped so that a file in its place is not taken for a
/// missing folder.
std::string folder_named(const std::string& folder);

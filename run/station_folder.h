// The station folder a run works in: the folders of -C entered in turn, and the names the
// metrics give the station by.
#pragma once

#include <string>
#include <vector>

/// The folders of -C entered one after the other, each relative to the one before, as make
/// and tar enter theirs.
struct EnteredFolder {
  /// The last folder entered, made absolute without resolving links (the one that could not
  /// be entered when `entered` is false); "" when no folder was given.
  std::string folder;
  bool entered = true;
  /// Why `folder` could not be entered.
  std::string reason;
};

/// Enters each of `folders` in turn; stops at the first that cannot be entered.
EnteredFolder enter_folders(const std::vector<std::string>& folders);

/// The station's name: the last name of the station folder `folder`, "/srv/m3000f2/rome" or
/// "/srv/m3000f2/rome/" giving "rome".
std::string station_name(const std::string& folder);

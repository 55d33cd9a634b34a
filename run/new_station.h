// A new station folder, written ready for its data: --new-station.
#pragma once

#include <ostream>
#include <string>

#include "platform/diagnostics.h"

/// Whether `folder`'s last name is one systemd keeps as it is in a unit's instance name
/// (systemd-escape changes nothing in it): letters, digits, "_", "." and ":", not first ".".
bool station_name_kept_by_systemd(const std::string& folder);

/// Writes the station folder `folder` (relative to the current directory, or absolute): the
/// settings file naming its forecast/, data/ and www/ by their absolute paths, those folders,
/// the archive folder in forecast/ and the link www/archive to it; nothing else. A folder
/// already there is used only when empty. Then tells `out` the next steps. Returns the exit
/// status: 0, or 1 with an error on `diagnostics` and nothing left written.
int write_new_station(const std::string& folder, std::ostream& out, Diagnostics& diagnostics);

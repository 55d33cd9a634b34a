// The station an archive folder belongs to, recorded in it, so that two stations sharing a
// forecast folder never write into one archive.
#pragma once

#include <string>

#include "chart/riconosci_stazione.h"
#include "platform/file_system.h"
#include "run/settings.h"

/// The four characters of the station file's first line by which a run recognised `station`
/// ("Rome"); "" when it recognised none.
std::string station_key(const Station& station);

/// Whose archive the archive folder is, for a run of the station `key`.
struct ArchiveClaim {
  /// Whether the run may write into the archive folder.
  bool ours = true;
  /// Why not: the archive belongs to another station, or its record cannot be read.
  std::string problem;
};

/// Reads the archive folder's record of its station. A run that recognised no station, or an
/// archive folder that is not there, claims nothing. An archive without a record is the
/// station's `key`: with `adopt`, the record is written (a failure to is a warning on
/// `diagnostics`, the archive staying the run's).
ArchiveClaim claim_archive(FileSystem& files, const Settings& settings, const std::string& key,
                           bool adopt, Diagnostics& diagnostics);

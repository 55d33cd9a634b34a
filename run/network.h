// The network page of a host's stations (--network), written from their status files alone,
// outside the skeleton of the runs: it reads no settings of its own and no measurement.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/file_system.h"

/// Writes the network page `page` at the clock's instant, with a row for each of the station
/// `folders` that holds a settings file, in the order given: the station's status file, found
/// in the publication folder its settings name, tells the row (a missing one makes a row
/// saying that the station never ran; one that cannot be read is named in a warning too). The
/// page is written whole or not at all, and never over a file that is not a page this program
/// wrote. False, with an error, when it is not written.
bool write_network_page(FileSystem& files, Clock& clock, Diagnostics& diagnostics,
                        const std::string& page, const std::vector<std::string>& folders);

// The status file of a run with the station page: its facts, written after it, failed or not.
#pragma once

#include <chrono>
#include <vector>

#include "output/beside_pictures.h"
#include "output/run_status.h"
#include "run/chart_pass.h"
#include "run/platform.h"
#include "run/run_outcome.h"
#include "run/settings.h"

/// The status of a run made at `run_time` that ended with `outcome`, having drawn `charts`
/// (none when it stopped before them) with `outputs`: its pictures as the station page shows
/// them, and the archive page when the station page links it.
RunStatus station_status(const Platform& platform, const Settings& settings,
                         const RunOutcome& outcome, const std::vector<ChartOutcome>& charts,
                         BesideOutputs outputs, std::chrono::sys_seconds run_time);

/// Writes `status` as status.json in the publication folder, never over a file that is not a
/// status file this program wrote (`status_not_ours`). False, with an error, when it is not
/// written.
bool write_station_status(const Platform& platform, const Settings& settings,
                          const RunStatus& status);

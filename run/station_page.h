// The station page of a run, built from its six charts' outcomes after the last of them.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "output/beside_pictures.h"
#include "run/chart_pass.h"
#include "run/platform.h"
#include "run/run_outcome.h"
#include "run/settings.h"

/// Writes index.html in the publication folder for the six `charts` of a run made at
/// `run_time`, whose newest measurement is `newest`, showing of each what the run wrote: its SVG
/// when `outputs` asks for SVGs and it was written, else its GIF, or, when the GIF was not written,
/// that the chart could not be updated; and a link to its data when they were written. Before it,
/// brings the archive page up to date, and links the two pages when the publication folder reaches
/// the archive folder. Neither page replaces a file that is not a page this program wrote
/// (`page_not_ours`), and when the two pages would be one file (`pages_share_file`) only the
/// station page is written. Without `archive_ours` (the archive is another station's) the
/// archive page is neither written nor linked. False, with an error, when one of the pages is
/// not written.
bool write_station_page(const Platform& platform, const Settings& settings,
                        const std::vector<ChartOutcome>& charts,
                        std::optional<std::chrono::sys_seconds> newest, BesideOutputs outputs,
                        std::chrono::sys_seconds run_time, bool archive_ours);

/// The file name in the publication folder of the picture of `chart` that the station page
/// shows: its SVG when `outputs` asks for SVGs and it was written, else its GIF; nullopt when
/// the GIF was not written.
std::optional<std::string> page_picture(const ChartOutcome& chart, BesideOutputs outputs,
                                        const Settings& settings);

/// Whether the publication folder reaches the archive folder as its "archive" entry, so that
/// the station page links the archive page.
bool archive_reachable(FileSystem& files, const Settings& settings);

/// Whether the station page and the archive page are one file: the archive folder is the
/// publication folder (a link to it, say), or the two pages are one file already.
bool pages_share_file(FileSystem& files, const Settings& settings);

/// Why a run would not write its page at `path`, as the check reports it; "" when it would.
std::string page_place_problem(FileSystem& files, const std::string& path);

// The network page: one page with a row for every station of a host, told from each
// station's status file.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "output/run_status.h"

/// A station folder as the network page shows it.
struct NetworkStation {
  /// The folder's name: its pages' address relative to the network page is "<name>/", as the
  /// web server serves every station folder's publication folder beside the network page.
  std::string name;
  /// The status of its last run; nullopt when it has none (never run) or it cannot be read.
  std::optional<RunStatus> status;
  /// Why its status file could not be read; "" when it was, or when there is none.
  std::string status_problem;
};

/// The page as an HTML document, made at `time`: a row (a section) per station in the order
/// given, each with its title (the folder's name when the status has none) linked to its
/// station page; today's chart, the picture of chart 6 its status names, linked to the station
/// page; its newest measurement and its age at `time`, in an element of class "stale" when it
/// is older than the station page's two hours (`kStaleAfter`) or there is none; its last run's
/// time and result; the readiness of this and next month's forecast; and links to the station
/// and archive pages. A station never run, or whose status cannot be read, says so. Suits narrow
/// screens and dark and light mode, never reloads itself, and carries the program's mark.
std::string network_page(const std::vector<NetworkStation>& stations,
                         std::chrono::sys_seconds time);

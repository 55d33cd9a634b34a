// The station's status file: status.json beside the station page, the facts of the last run
// that a page of every station (the network page) reads without touching a measurement.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

/// One chart of the run as the station page shows it.
struct StatusChart {
  std::chrono::year_month_day day;
  /// The picture's file name in the publication folder; nullopt when the run did not write it.
  std::optional<std::string> picture;
};

/// The facts of a run, as the metrics hold them, and the names of the pictures it published.
struct RunStatus {
  /// When the run was made, in seconds since 1970-01-01 UT.
  std::int64_t timestamp_seconds = 0;
  bool success = false;
  int pictures_written = 0;
  int pictures_failed = 0;
  /// The station's title as the station page shows it; nullopt before the charts.
  std::optional<std::string> station;
  /// The UT time of the newest measurement with a value of the run's days; nullopt for none.
  std::optional<std::int64_t> newest_measurement_seconds;
  /// Whether the forecast of the run's month, and of the month after it, can be read; nullopt
  /// when the run stopped before it could tell.
  std::optional<bool> forecast_ready;
  std::optional<bool> next_forecast_ready;
  /// Where the curve of the run's month comes from ("station", "median", "maps"); nullopt
  /// without a readable forecast or when the run stopped before it could tell.
  std::optional<std::string> forecast_source;
  /// The run's charts, chart 1 (five days ago) first; none when it stopped before them.
  std::vector<StatusChart> charts;
  /// The archive page's address relative to the station page, when it links it.
  std::optional<std::string> archive_page;
};

/// `status` as the JSON document of doc/run-status.schema.json, headed by the program's
/// mark ("generator": `generator_mark()`) on its second line.
std::string status_document(const RunStatus& status);

/// The status a document of this program holds; nullopt, with the reason in `*err`, when
/// `document` is no such document.
std::optional<RunStatus> parse_status(const std::string& document, std::string* err);

/// Why the file at `path`, where a status file is to be written, must be left as it is; ""
/// when nothing is there or it is a status file this program wrote (its mark on its second
/// line). Reads only its first lines; a file that cannot be read is not taken for one of the
/// program's own.
std::string status_not_ours(FileSystem& files, const std::string& path);

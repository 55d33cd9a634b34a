// A day's measurements and forecast counted once, for the check, the metrics, the page, the
// data file and the summary.
#pragma once

#include <chrono>
#include <optional>

#include "chart/day_data.h"

/// A day counted once, for the check, the metrics, the page, the data file and the summary.
struct DayCount {
  int files = 0;          // measurement files of the day, with a fifth line or without
  int values = 0;         // measurements holding a value
  int not_available = 0;  // measurements marked "N/A"
  int no_value = 0;       // measurements marked "NO"
  int skipped = 0;        // files without a fifth line
  /// The latest measurement of any kind, and the latest holding a value; nullopt for none.
  std::optional<Measurement> latest;
  std::optional<Measurement> newest_value;
  /// When the newest value was taken (UT); nullopt when none was.
  std::optional<std::chrono::sys_seconds> newest_value_time;
  /// How many of the forecast's 24 hourly values the curve has (those not zero); 0 when the
  /// month's forecast file cannot be read.
  int forecast_values = 0;
};

/// Counts the day.
DayCount count_day(const DayData& day);

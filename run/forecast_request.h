// What --make-forecast asks for: the month, the source, and for the maps the place and the
// sunspot number.
#pragma once

#include <chrono>
#include <string>

#include "chart/forecast_maps.h"

/// Where a made forecast comes from.
enum class ForecastSource { median, maps };

/// What --make-forecast asks for.
struct ForecastRequest {
  std::chrono::year_month month;
  ForecastSource source = ForecastSource::maps;
  /// For the maps: the folder of the coefficient files, the smoothed sunspot number on
  /// today's scale, and the station's place.
  std::string coefficients;
  double r12 = 0;
  MapPlace place;
  /// --make-forecast next-if-missing: `month` is next month, told from the run's day (UT), and
  /// the file is made only on this month's last three days and only while none is there.
  bool next_if_missing = false;
};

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
};

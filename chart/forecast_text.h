// The forecast files the program makes itself: their text, and the mark on their first line by
// which it knows them.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

/// The first words of the first line of the forecast file of `month` that the program makes:
/// "M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2".
std::string forecast_mark(std::chrono::year_month month);

/// Whether `first_line` is that of a forecast file of `month` the program made.
bool made_by_program(const std::string& first_line, std::chrono::year_month month);

/// Where a forecast file's values come from: the station's own forecast, or a file the
/// program made from the hourly medians of the month before or from the maps.
enum class CurveSource { station, median, maps };

/// The source the first line of the forecast file of `month` tells: a file without the
/// program's mark of that month is the station's.
CurveSource curve_source(const std::string& first_line, std::chrono::year_month month);

/// The source as the data files name it: "station", "median", "maps".
const char* curve_source_name(CurveSource source);

/// Where the curve of a forecast the program made comes from, in words for readers: "the
/// station's hourly medians of the month before", "the ITU-R P.1239 maps"; "" for the
/// station's own.
std::string made_curve_words(CurveSource source);

/// The words that follow the mark in a file made from the medians and from the maps.
inline constexpr const char* kFromMedians = " from the hourly medians of ";
inline constexpr const char* kFromMaps = " from the ITU-R P.1239 maps";

/// The highest value a forecast field " d.dd" holds, in hundredths.
inline constexpr long kHighestForecastValue = 999;

/// The first hour (0 to 23) whose value, in hundredths, a field " d.dd" cannot hold (below 0
/// or above 9.99); nullopt when all fit.
std::optional<int> hour_out_of_range(const std::array<long, 24>& values);

/// The whole forecast file of `month`: the mark followed by `source` (" from …"), the hours 0 to
/// 23, and the 24 values (hundredths, each fitting) as fields " d.dd".
std::string forecast_text(std::chrono::year_month month, const std::string& source,
                          const std::array<long, 24>& values);

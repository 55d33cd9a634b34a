// The forecast files the program makes itself: their text, and the mark on their first line.
#include "chart/forecast_text.h"

#include <cstdio>
#include <string_view>

#include "platform/dates.h"

std::string forecast_mark(std::chrono::year_month month) {
  return "M(3000)F2 forecast for " + format_month(month) + " made by kurvo_M3000F2";
}

// The mark is followed by the source, or ends the line.
bool made_by_program(const std::string& first_line, std::chrono::year_month month) {
  const std::string mark = forecast_mark(month);
  return first_line.starts_with(mark) &&
         (first_line.size() == mark.size() || first_line[mark.size()] == ' ');
}

CurveSource curve_source(const std::string& first_line, std::chrono::year_month month) {
  if (!made_by_program(first_line, month)) return CurveSource::station;
  const std::string_view source = std::string_view(first_line).substr(forecast_mark(month).size());
  if (source.starts_with(kFromMedians)) return CurveSource::median;
  if (source.starts_with(kFromMaps)) return CurveSource::maps;
  return CurveSource::station;
}

const char* curve_source_name(CurveSource source) {
  switch (source) {
    case CurveSource::median:
      return "median";
    case CurveSource::maps:
      return "maps";
    case CurveSource::station:
      break;
  }
  return "station";
}

std::string made_curve_words(CurveSource source) {
  switch (source) {
    case CurveSource::median:
      return "the station's hourly medians of the month before";
    case CurveSource::maps:
      return "the ITU-R P.1239 maps";
    case CurveSource::station:
      break;
  }
  return "";
}

std::optional<int> hour_out_of_range(const std::array<long, 24>& values) {
  for (int hour = 0; hour < 24; ++hour) {
    if (values[hour] < 0 || values[hour] > kHighestForecastValue) return hour;
  }
  return std::nullopt;
}

// The hours line lines each hour up with the last column of its value's field, as the
// forecasts of the stations do.
std::string forecast_text(std::chrono::year_month month, const std::string& source,
                          const std::array<long, 24>& values) {
  std::string text = forecast_mark(month) + source + "\n";
  char field[48];
  for (int hour = 0; hour < 24; ++hour) {
    std::snprintf(field, sizeof field, "%5d", hour);
    text += field;
  }
  text += "\n";
  for (const long value : values) {
    std::snprintf(field, sizeof field, " %ld.%02ld", value / 100, value % 100);
    text += field;
  }
  return text + "\n";
}

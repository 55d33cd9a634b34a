// The chart of a month as SVG: the hourly medians, the band of the quartiles and the forecast,
// in the day chart's frame.
#include "output/month_chart.h"

#include <optional>
#include <utility>
#include <vector>

#include "chart/disegno_dello_stage.h"
#include "chart/geometria.h"
#include "chart/svg_surface.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

float hour_x(std::size_t ora) { return 10.0F * static_cast<float>(ora); }

// Each run of hours with both quartiles is one area: along the upper quartile, back along
// the lower; an hour without them breaks the band.
void quartile_band(SvgSurface& surface, const MonthReport& report) {
  surface.Group("quartiles");
  Points upper;
  Points lower;
  const auto close_run = [&] {
    if (upper.empty()) return;
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    surface.Area(upper, kQuartileColour);
    upper.clear();
    lower.clear();
  };
  for (std::size_t ora = 0; ora < 24; ++ora) {
    const HourStatistics& hour = report.statistics[ora];
    if (!hour.upper_quartile || !hour.lower_quartile) {
      close_run();
      continue;
    }
    upper.emplace_back(hour_x(ora), static_cast<float>(*hour.upper_quartile));
    lower.emplace_back(hour_x(ora), static_cast<float>(*hour.lower_quartile));
  }
  close_run();
  surface.EndGroup();
}

// A dot at each hour with a value, and a line to it from the hour before when that has one.
template <typename ValueOf>
void hourly_curve(SvgSurface& surface, const char* css_class, Colour colour, ValueOf value_of) {
  surface.Group(css_class);
  std::optional<int> previous;
  for (std::size_t ora = 0; ora < 24; ++ora) {
    const std::optional<int> value = value_of(ora);
    if (value) {
      const auto y = static_cast<float>(*value);
      surface.FillStyle(0);
      surface.FillColor(colour);
      surface.Circle(hour_x(ora), y, 2, colour);
      if (previous)
        surface.Line(hour_x(ora - 1), static_cast<float>(*previous), hour_x(ora), y, colour);
    }
    previous = value;
  }
  surface.EndGroup();
}

int hours_with_median(const MonthReport& report) {
  int hours = 0;
  for (const HourStatistics& hour : report.statistics) hours += hour.median ? 1 : 0;
  return hours;
}

}  // namespace

std::string month_chart_description(const MonthReport& report) {
  const int hours = hours_with_median(report);
  std::string text = "Hourly medians of M(3000)F2 in " + month_caption(report.values.month) +
                     " (UT): " + std::to_string(hours) + " of 24 hours have a median";
  text += hours == 0 ? "."
                     : ", drawn in light red within the band from the lower to the upper quartile.";
  text += report.values.forecast ? " The white curve is the month's forecast."
                                 : " There is no forecast for this month.";
  return text;
}

std::string month_svg(const MonthReport& report) {
  SvgSurface surface;
  impostazioni_dimensioni_e_scala_del_form(surface);
  disegno_dello_stage(surface);
  quartile_band(surface, report);
  const std::optional<HourlyValues>& forecast = report.values.forecast;
  hourly_curve(surface, "forecast", QBColor(15),
               [&](std::size_t ora) { return forecast ? (*forecast)[ora] : std::nullopt; });
  hourly_curve(surface, "median", QBColor(12),
               [&](std::size_t ora) { return report.statistics[ora].median; });
  surface.CurrentX(75);
  surface.CurrentY(470);
  surface.Print("Month: " + month_caption(report.values.month));
  return surface.Document(
      "M(3000)F2, " + month_station_title(report) + ", " + month_caption(report.values.month),
      month_chart_description(report));
}

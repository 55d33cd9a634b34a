// The chart of a month as SVG: the hourly medians, the band of the quartiles and the forecast,
// in the day chart's frame.
#pragma once

#include <string>

#include "chart/colours.h"
#include "output/month_report.h"

/// The colour of the band from the lower to the upper quartile.
inline constexpr Colour kQuartileColour = RGB(40, 80, 160);

/// The month's chart as an SVG document in the day chart's frame, axes and colours: the band
/// from the lower to the upper quartile (a group of class "quartiles"), the forecast curve in
/// white (class "forecast") and the hourly medians in light red, dots joined hour to hour
/// (class "median"), with "Month: " and the month above the frame. Titled "M(3000)F2,
/// <station>, <month>" and described by `month_chart_description`.
std::string month_svg(const MonthReport& report);

/// What the chart shows, in a sentence or two, for readers who cannot see it.
std::string month_chart_description(const MonthReport& report);

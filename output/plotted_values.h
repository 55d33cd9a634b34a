// The measurements of a day in the order the chart plots them, and their times as HH:MM (UT).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chart/day_data.h"

/// The minute of the day of a measurement, 0 (00:00) to 1439 (23:59).
int minute_of_day(const Measurement& misura);

/// The time of a measurement as "HH:MM".
std::string time_text(const Measurement& misura);

/// The indices of `misure` in time of day order; the trace meets minute 00 of each hour
/// last, after 59.
std::vector<std::size_t> time_order(const std::vector<Measurement>& misure);

/// `misure` in time of day order.
std::vector<Measurement> in_time_order(const std::vector<Measurement>& misure);

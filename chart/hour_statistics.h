// The statistics of an hour over a month's days: count, median and quartiles, in hundredths.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "chart/month_values.h"

/// The statistics of the values present at one hour of a month.
struct HourStatistics {
  int count = 0;                      // CNT: how many values there are
  std::optional<int> median;          // MED: none without values
  std::optional<int> upper_quartile;  // UQ: none with fewer than two values
  std::optional<int> lower_quartile;  // LQ: as UQ
};

/// The statistics of `values` (in any order): the median is the middle value, or the mean of
/// the two middle values rounded half up; with two values or more, the lower and upper
/// quartiles are the medians, taken the same way, of the lowest and of the highest ⌊n/2⌋.
HourStatistics hour_statistics(std::vector<int> values);

/// The statistics of each hour of `month`, hour 0 first, over the days that have a value.
std::array<HourStatistics, 24> month_statistics(const MonthValues& month);

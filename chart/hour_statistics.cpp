// The statistics of an hour over a month's days: count, median and quartiles, in hundredths.
#include "chart/hour_statistics.h"

#include <algorithm>
#include <cstddef>

namespace {

// Half up means towards the larger value, also for a negative sum: floor((a + b + 1) / 2).
int mean_half_up(int a, int b) {
  const int sum = a + b + 1;
  return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}

// The median of the sorted values from `first`, `count` of them (at least one).
int median_of_sorted(const std::vector<int>& sorted, std::size_t first, std::size_t count) {
  const std::size_t middle = first + count / 2;
  if (count % 2 == 1) return sorted[middle];
  return mean_half_up(sorted[middle - 1], sorted[middle]);
}

}  // namespace

HourStatistics hour_statistics(std::vector<int> values) {
  HourStatistics statistics;
  const std::size_t n = values.size();
  statistics.count = static_cast<int>(n);
  if (n == 0) return statistics;
  std::sort(values.begin(), values.end());
  statistics.median = median_of_sorted(values, 0, n);
  if (n < 2) return statistics;
  const std::size_t half = n / 2;
  statistics.lower_quartile = median_of_sorted(values, 0, half);
  statistics.upper_quartile = median_of_sorted(values, n - half, half);
  return statistics;
}

std::array<HourStatistics, 24> month_statistics(const MonthValues& month) {
  std::array<HourStatistics, 24> statistics;
  for (std::size_t ora = 0; ora < statistics.size(); ++ora) {
    std::vector<int> values;
    for (const HourlyValues& day : month.days) {
      if (day[ora]) values.push_back(*day[ora]);
    }
    statistics[ora] = hour_statistics(std::move(values));
  }
  return statistics;
}

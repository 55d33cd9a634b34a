// A month's forecast from the hourly medians of the month before.
#include "chart/median_forecast.h"

#include <algorithm>

namespace {

// The hour `step` hours after `hour` (before it for a negative step), around the clock.
int around(int hour, int step) { return ((hour + step) % 24 + 24) % 24; }

// a / b rounded half up, b > 0: as the medians round the mean of two middle values.
long divided_half_up(long a, long b) {
  const long twice = 2 * a + b;
  const long d = 2 * b;
  return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

// The value at `hour` on the line from the nearest hour before it with a median to the
// nearest after it, `before` and `after` hours away.
long interpolated(const std::array<std::optional<int>, 24>& medians, int hour) {
  int before = 1;
  while (!medians[around(hour, -before)]) ++before;
  int after = 1;
  while (!medians[around(hour, after)]) ++after;
  const long from = *medians[around(hour, -before)];
  const long to = *medians[around(hour, after)];
  return divided_half_up(from * after + to * before, before + after);
}

}  // namespace

std::optional<std::array<long, 24>> median_forecast(
    const std::array<std::optional<int>, 24>& medians) {
  const auto hours_with_median =
      std::count_if(medians.begin(), medians.end(), [](const auto& m) { return m.has_value(); });
  if (hours_with_median < kFewestMedianHours) return std::nullopt;
  std::array<long, 24> values{};
  for (int hour = 0; hour < 24; ++hour) {
    values[hour] = medians[hour] ? *medians[hour] : interpolated(medians, hour);
  }
  return values;
}

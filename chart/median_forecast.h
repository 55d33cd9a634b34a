// A month's forecast from the hourly medians of the month before: the persistence forecast.
#pragma once

#include <array>
#include <optional>

/// The fewest hours with a median from which a forecast is made.
inline constexpr int kFewestMedianHours = 12;

/// Each hour's median (hundredths), an hour without one taking the line between the nearest
/// hours before and after it that have one, around midnight too, rounded half up; nullopt
/// when fewer than `kFewestMedianHours` hours have a median.
std::optional<std::array<long, 24>> median_forecast(
    const std::array<std::optional<int>, 24>& medians);

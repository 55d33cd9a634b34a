// The measurements of a day in the order the chart plots them, and their times.
#include "output/plotted_values.h"

#include <algorithm>
#include <numeric>

#include "platform/dates.h"

// Minutes since 00:00 UT; for example, 09:00 is 60 × 9 + 0 = 540.
int minute_of_day(const Measurement& misura) { return 60 * misura.ora + misura.minuto; }

std::string time_text(const Measurement& misura) { return clock_time(misura.ora, misura.minuto); }

std::vector<std::size_t> time_order(const std::vector<Measurement>& misure) {
  std::vector<std::size_t> order(misure.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // stable_sort keeps measurements of the same minute in the order they were read.
  std::stable_sort(order.begin(), order.end(), [&misure](std::size_t a, std::size_t b) {
    return minute_of_day(misure[a]) < minute_of_day(misure[b]);
  });
  return order;
}

// Copies the measurements in the order time_order gives.
std::vector<Measurement> in_time_order(const std::vector<Measurement>& misure) {
  std::vector<Measurement> ordered;
  ordered.reserve(misure.size());
  // Reserving first lets the loop append every measurement without reallocating.
  for (const std::size_t k : time_order(misure)) ordered.push_back(misure[k]);
  return ordered;
}

/*
 * Checks that measurements read out of order come back sorted by minute of day, both as indices
 * and as HH:MM texts, with 00 before 01 and 59.
 */
#include "output/plotted_values.h"

#include <gtest/gtest.h>

#include "testsupport/day_builder.h"

namespace {

// The trace meets minute 00 of each hour after its minute 59: the outputs put it first.
TEST(PlottedValues, MeasurementsAreOrderedByTheirTimeOfDay) {
  const std::vector<Measurement> as_read = {value_at(9, 1, 300), value_at(9, 59, 301),
                                            value_at(9, 0, 302), not_available_at(23, 59),
                                            value_at(10, 0, 303)};
  // 09:00 (index 2), 09:01 (0), 09:59 (1), 10:00 (4), then 23:59 (3).
  EXPECT_EQ(time_order(as_read), (std::vector<std::size_t>{2, 0, 1, 4, 3}));
  std::vector<std::string> times;
  for (const Measurement& misura : in_time_order(as_read)) times.push_back(time_text(misura));
  EXPECT_EQ(times, (std::vector<std::string>{"09:00", "09:01", "09:59", "10:00", "23:59"}));
  // A measurement without a value still has its minute: 23 × 60 + 59 = 1439.
  EXPECT_EQ(minute_of_day(as_read[3]), 1439);
  EXPECT_EQ(minute_of_day(as_read[2]), 540);
}

}  // namespace

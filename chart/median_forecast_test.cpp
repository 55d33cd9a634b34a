/*
 * Tests of median_forecast: hours with a median keep it, gaps take the line between the nearest
 * hours with one, across midnight too, halves round up, and fewer than twelve hours give nullopt.
 */
#include "chart/median_forecast.h"

#include <gtest/gtest.h>

namespace {

using Medians = std::array<std::optional<int>, 24>;

// Medians of 300 + hour, with the hours in `gaps` left out.
Medians with_gaps(std::initializer_list<int> gaps) {
  Medians medians;
  for (int hour = 0; hour < 24; ++hour) medians[hour] = 300 + hour;
  for (const int gap : gaps) medians[gap].reset();
  return medians;
}

TEST(MedianForecast, HoursWithoutAMedianLieOnTheLineBetweenTheirNeighbours) {
  Medians medians = with_gaps({5, 6, 7});
  // Hours 4 and 8 make the line climb 10 an hour: hour 5 takes (300·3 + 340·1) / 4 = 310.
  medians[4] = 300;
  medians[8] = 340;
  const std::optional<std::array<long, 24>> curve = median_forecast(medians);
  ASSERT_TRUE(curve);
  EXPECT_EQ((*curve)[4], 300);
  EXPECT_EQ((*curve)[5], 310);
  EXPECT_EQ((*curve)[6], 320);
  EXPECT_EQ((*curve)[7], 330);
  EXPECT_EQ((*curve)[8], 340);
  EXPECT_EQ((*curve)[12], 312) << "an hour with a median keeps it";
}

TEST(MedianForecast, TheLineGoesAroundMidnight) {
  // 22 h: 322, then nothing until 2 h: 302; 23, 0, 1 lie on the line over four hours.
  const std::optional<std::array<long, 24>> curve = median_forecast(with_gaps({23, 0, 1}));
  ASSERT_TRUE(curve);
  EXPECT_EQ((*curve)[23], 317);  // 322 − 20/4 = 317
  EXPECT_EQ((*curve)[0], 312);
  EXPECT_EQ((*curve)[1], 307);
}

TEST(MedianForecast, HalvesRoundUp) {
  Medians medians = with_gaps({10, 14});
  medians[9] = 301;
  medians[11] = 302;  // 301.5 → 302
  medians[13] = 305;
  medians[15] = 300;  // 302.5 → 303
  const std::optional<std::array<long, 24>> curve = median_forecast(medians);
  ASSERT_TRUE(curve);
  // Hour 10 lies one hour from each neighbour: 603 / 2 rounds up as (2·603 + 2) / 4 = 302.
  EXPECT_EQ((*curve)[10], 302);
  EXPECT_EQ((*curve)[14], 303);
  medians[11] = 304;  // 302.5 → 303
  EXPECT_EQ((*median_forecast(medians))[10], 303);
}

TEST(MedianForecast, FewerThanTwelveHoursWithAMedianMakeNoForecast) {
  // Thirteen gaps leave eleven hours, one short of kFewestMedianHours.
  EXPECT_FALSE(median_forecast(with_gaps({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 23})));
  const std::optional<std::array<long, 24>> twelve =
      median_forecast(with_gaps({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
  ASSERT_TRUE(twelve);
  EXPECT_EQ((*twelve)[0], 312) << "between 23 h (323) and 1 h (301)";
  EXPECT_EQ((*twelve)[10], 310);
  // With no median at all, the count check returns first, so no search for neighbours runs.
  EXPECT_FALSE(median_forecast(Medians{}));
}

}  // namespace

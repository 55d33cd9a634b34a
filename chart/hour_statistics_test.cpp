/*
 * Checks hour_statistics on small lists of values and month_statistics on a month with gaps, all
 * in hundredths.
 */
#include "chart/hour_statistics.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Row {
  std::vector<int> values;
  int count;
  std::optional<int> median, lower_quartile, upper_quartile;
};

TEST(HourStatistics, CountMedianAndQuartiles) {
  // Quartiles are the medians of the lowest and highest ⌊n/2⌋ values, so with five values 300
  // falls in neither half: the quartiles are (280 + 290)/2 and (310 + 320)/2.
  const Row rows[] = {
      {{}, 0, std::nullopt, std::nullopt, std::nullopt},
      {{295}, 1, 295, std::nullopt, std::nullopt},
      {{300, 295}, 2, 298, 295, 300},                 // 297.5 rounds up
      {{280, 300, 290}, 3, 290, 280, 300},            // odd: the middle one
      {{301, 280, 290, 300}, 4, 295, 285, 301},       // 300.5 rounds up
      {{310, 280, 300, 290, 320}, 5, 300, 285, 315},  // quartiles of the lowest and highest two
      {{5, 1, 3, 2, 4, 6}, 6, 4, 2, 5},               // 3.5 up; halves of three: 2 and 5
      {{300, 300, 301, 301}, 4, 301, 300, 301},
      {{-3, 0}, 2, -1, -3, 0},  // -1.5 rounds up, to -1
  };
  for (const Row& row : rows) {
    const HourStatistics got = hour_statistics(row.values);
    SCOPED_TRACE(::testing::PrintToString(row.values));
    EXPECT_EQ(got.count, row.count);
    EXPECT_EQ(got.median, row.median);
    EXPECT_EQ(got.lower_quartile, row.lower_quartile);
    EXPECT_EQ(got.upper_quartile, row.upper_quartile);
  }
}

TEST(HourStatistics, OfAMonthTakeEachHourOverTheDaysWithAValue) {
  MonthValues month;
  // Three days: day 1 has no value at hour 5 and is the only day with one at hour 23, so the
  // counts differ by hour.
  month.days.resize(3);
  month.days[0][5] = 300;
  month.days[2][5] = 291;
  month.days[1][23] = 280;
  const std::array<HourStatistics, 24> statistics = month_statistics(month);
  EXPECT_EQ(statistics[5].count, 2);
  EXPECT_EQ(statistics[5].median, 296);  // 295.5 rounds up
  EXPECT_EQ(statistics[23].count, 1);
  EXPECT_EQ(statistics[23].median, 280);
  // An hour that no day holds gets count 0 and no median.
  EXPECT_EQ(statistics[0].count, 0);
  EXPECT_FALSE(statistics[0].median.has_value());
}

}  // namespace

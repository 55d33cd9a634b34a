/*
 * Checks the day-of-year conversion both ways on the same dates, leap and century years included,
 * and the text forms of dates, clock times, UT times and durations.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::chrono;

TEST(Dates, DayOfYearBothWays) {
  struct Row {
    year_month_day date;
    int day;
  };
  // July 3 comes after 31+28+31+30+31+30 = 181 days, so it is day 184; 1900 is a century year with
  // no leap day, so 1 March is day 60, while 2000 is a leap year and gives 61.
  const Row rows[] = {{2026y / January / 1d, 1},     {2026y / July / 3d, 184},
                      {2026y / December / 31d, 365}, {2024y / December / 31d, 366},
                      {1900y / March / 1d, 60},      {2000y / March / 1d, 61}};
  for (const Row& row : rows) {
    EXPECT_EQ(day_of_year(sys_days{row.date}), row.day) << format_date(row.date);
    EXPECT_EQ(from_day_of_year(row.date.year(), row.day), sys_days{row.date}) << row.day;
  }
  // 2026 has 365 days, so 366 lies past its end; 0 lies below the range.
  EXPECT_EQ(from_day_of_year(2026y, 366), std::nullopt);
  EXPECT_EQ(from_day_of_year(2026y, 0), std::nullopt);
}

TEST(Dates, TextsOfTimesAndDates) {
  EXPECT_EQ(format_date(1900y / January / 1d), "1900-01-01");
  EXPECT_EQ(clock_time(7, 5), "07:05");
  EXPECT_EQ(universal_time(sys_days{2026y / June / 30d} + hours{23} + minutes{59} + seconds{59}),
            "2026-06-30 23:59 UT");
  EXPECT_EQ(spoken_date(2026y / June / 3d), "3 June 2026");
  EXPECT_EQ(spoken_month(2026y / December / 31d), "December 2026");
  EXPECT_EQ(duration_text(1), "1 minute");
  EXPECT_EQ(duration_text(60), "1 hour");
  EXPECT_EQ(duration_text(255), "4 hours 15 minutes");
  EXPECT_EQ(duration_text(2 * 24 * 60 + 3 * 60 + 59), "2 days 3 hours");
}

}  // namespace

/*
 * Checks the sentence that day_facts builds for days that differ only in their measurements. Each
 * case starts from sample_day, which gives the date 30 June 2026 and the forecast range 2.84 to
 * 3.24 seen in every expected sentence. The whole sentence is compared as text, so the order of
 * clauses, punctuation and number format are all covered. A separate test removes the station and
 * the forecast.
 */
#include "output/summary.h"

#include <gtest/gtest.h>

#include <vector>

#include "testsupport/day_builder.h"

namespace {

// A day in the order the trace meets it: minute 00 of an hour after the hour's other
// minutes, so that times out of order would show in the first and last time and the gaps.
std::vector<Measurement> trace_ordered_day() {
  // In time order the values are 00:00, 00:15, 08:45, 13:00, 13:30 and 23:45: six values, ranging
  // from 261 to 310. The gaps are 15, 510, 255, 30 and 615 minutes, so the gap from 13:30 to 23:45
  // is named. no_value_at adds to neither count, while not_available_at adds the single
  // not-available entry.
  return {value_at(0, 15, 268), value_at(0, 0, 270),      no_value_at(5, 0),
          value_at(8, 45, 295), not_available_at(12, 15), value_at(13, 30, 310),
          value_at(13, 0, 305), value_at(23, 45, 261)};
}

TEST(Summary, SaysWhatTheChartShows) {
  struct Case {
    const char* label;
    std::vector<Measurement> measurements;
    std::string expected;
  };
  // The cases with gaps of an hour or less, exactly an hour, and an hour and a minute pin the
  // boundary of the gap limit. The two equal gaps of 121 minutes show that the earlier one is
  // named.
  const std::vector<Case> cases = {
      {"a day with a long gap", trace_ordered_day(),
       "M(3000)F2 on 30 June 2026: 6 measurements from 00:00 to 23:45 UT, ranging from 2.61 "
       "to 3.10, and 1 not available; the forecast ranges from 2.84 to 3.24; the longest gap "
       "between measurements is 10 hours 15 minutes, from 13:30 to 23:45 UT."},
      {"gaps of an hour at most",
       {value_at(10, 15, 290), value_at(11, 15, 291), value_at(11, 0, 290)},
       "M(3000)F2 on 30 June 2026: 3 measurements from 10:15 to 11:15 UT, ranging from 2.90 "
       "to 2.91; the forecast ranges from 2.84 to 3.24; no gap between measurements is longer "
       "than an hour."},
      {"a gap of exactly an hour is none",
       {value_at(10, 0, 290), value_at(11, 0, 291)},
       "M(3000)F2 on 30 June 2026: 2 measurements from 10:00 to 11:00 UT, ranging from 2.90 "
       "to 2.91; the forecast ranges from 2.84 to 3.24; no gap between measurements is longer "
       "than an hour."},
      {"a gap of an hour and a minute",
       {value_at(10, 0, 290), value_at(11, 1, 291)},
       "M(3000)F2 on 30 June 2026: 2 measurements from 10:00 to 11:01 UT, ranging from 2.90 "
       "to 2.91; the forecast ranges from 2.84 to 3.24; the longest gap between measurements "
       "is 1 hour 1 minute, from 10:00 to 11:01 UT."},
      {"of equal gaps the first",
       {value_at(1, 0, 290), value_at(3, 1, 290), value_at(5, 2, 290)},
       "M(3000)F2 on 30 June 2026: 3 measurements from 01:00 to 05:02 UT, ranging from 2.90 "
       "to 2.90; the forecast ranges from 2.84 to 3.24; the longest gap between measurements "
       "is 2 hours 1 minute, from 01:00 to 03:01 UT."},
      {"one measurement",
       {not_available_at(2, 0), value_at(12, 0, 295)},
       "M(3000)F2 on 30 June 2026: 1 measurement, 2.95 at 12:00 UT, and 1 not available; the "
       "forecast ranges from 2.84 to 3.24."},
      {"nothing but N/A and NO",
       {not_available_at(2, 0), not_available_at(3, 0), no_value_at(4, 0)},
       "M(3000)F2 on 30 June 2026: no measurements, and 2 not available; the forecast ranges "
       "from 2.84 to 3.24."},
      {"values off the chart",
       {value_at(1, 0, 0), value_at(1, 15, -12), value_at(1, 30, 2.5f)},
       "M(3000)F2 on 30 June 2026: 3 measurements from 01:00 to 01:30 UT, ranging from -0.12 "
       "to 0.03; the forecast ranges from 2.84 to 3.24; no gap between measurements is longer "
       "than an hour."},
  };
  // Each case starts from a fresh sample_day, so no measurements carry over from the case before.
  for (const Case& c : cases) {
    DayData giorno = sample_day();
    giorno.measurements = c.measurements;
    EXPECT_EQ(day_facts(giorno).summary, c.expected) << c.label;
  }
}

TEST(Summary, SaysWhenThereIsNoStationOrForecast) {
  DayData giorno = sample_day();
  // A single-digit day is spoken without a leading zero, as in "5 January 2026".
  giorno.date = std::chrono::year{2026} / std::chrono::January / 5;
  giorno.famiglia_stazione = 0;
  giorno.valori_previsione.reset();
  EXPECT_EQ(day_facts(giorno).summary,
            "M(3000)F2 on 5 January 2026: no station recognised, so no measurements; no "
            "forecast for the month.");
}

}  // namespace

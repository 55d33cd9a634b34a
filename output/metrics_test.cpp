/*
 * Tests `metrics_text` and `label_value`, using one fixture, `failed_run`, which fills every field
 * of a `RunMetrics` for a run that failed. The first metrics test looks for chosen output lines as
 * substrings. It therefore checks the exact text of each series but not the order of the series or
 * any extra lines. The second test changes the fixture: it drops the charts, the newest
 * measurement and the next forecast's readiness, and it puts quotes, a backslash and a line feed
 * into the labels. It then checks that those metrics vanish and that the label values come out
 * escaped.
 */
#include "output/metrics.h"

#include <gtest/gtest.h>

namespace {

RunMetrics failed_run() {
  RunMetrics metrics;
  metrics.folder = "/srv/m3000f2/rome";
  metrics.station = "rome";
  metrics.timestamp_seconds = 1782345600;
  metrics.duration_seconds = 0.039;
  metrics.success = false;
  metrics.pictures_written = 10;
  metrics.pictures_failed = 2;
  metrics.station_recognised = true;
  // Builds a `DayCount` from its four counts, so that each chart below fits on one call.
  const auto chart = [](int values, int not_available, int no_value, int forecast_values) {
    DayCount count;
    count.values = values;
    count.not_available = not_available;
    count.no_value = no_value;
    count.forecast_values = forecast_values;
    return count;
  };
  // Six charts, so the chart labels run from "1" to "6". The test below looks for chart 3's 75
  // values, chart 6's 4 not available and chart 2's 2 without value. The last three charts have 0
  // forecast values.
  metrics.charts = {chart(94, 1, 1, 24), chart(93, 1, 2, 24), chart(75, 3, 2, 24),
                    chart(95, 0, 1, 0),  chart(94, 2, 0, 0),  chart(90, 4, 2, 0)};
  metrics.newest_measurement_seconds = 1782344700;
  // Set directly, and equal to the three charts above whose `forecast_values` is 0.
  metrics.forecast_missing = 3;
  metrics.next_forecast_ready = false;
  return metrics;
}

// A label value must be UTF-8, or the collector drops the whole file.
TEST(LabelValue, EscapesBackslashQuoteAndLineFeedAndMakesTheTextUtf8) {
  // Backslash becomes two backslashes, a double quote becomes backslash-quote, and a line feed
  // becomes backslash-n. A tab is not escaped and passes through as it is.
  EXPECT_EQ(label_value("/srv/a\\b \"c\"\nd\te"), "/srv/a\\\\b \\\"c\\\"\\nd\te");
  // Each byte that is not part of valid UTF-8 becomes U+FFFD (the three bytes EF BF BD), so the
  // two bytes C0 BC give two replacements. The valid two-byte sequence at the end is kept
  // unchanged.
  EXPECT_EQ(label_value("/srv/r\xE9me/\xC0\xBC/\xC3\xA9"),
            "/srv/r\xEF\xBF\xBDme/\xEF\xBF\xBD\xEF\xBF\xBD/\xC3\xA9");
}

TEST(MetricsText, GivesEverySeriesWithTheFolderAndTheStation) {
  const std::string text = metrics_text(failed_run());
  for (const char* line : {
           "# TYPE kurvo_m3000f2_run_success gauge\n",
           "kurvo_m3000f2_run_timestamp_seconds{folder=\"/srv/m3000f2/rome\",station=\"rome\"} "
           "1782345600\n",
           "kurvo_m3000f2_run_duration_seconds{folder=\"/srv/m3000f2/rome\",station=\"rome\"} "
           "0.039\n",
           "kurvo_m3000f2_run_success{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 0\n",
           "kurvo_m3000f2_pictures_written{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 10\n",
           "kurvo_m3000f2_pictures_failed{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 2\n",
           "kurvo_m3000f2_station_recognised{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 1\n",
           "kurvo_m3000f2_measurements{folder=\"/srv/m3000f2/"
           "rome\",station=\"rome\",chart=\"3\",kind=\"value\"} "
           "75\n",
           "kurvo_m3000f2_measurements{folder=\"/srv/m3000f2/"
           "rome\",station=\"rome\",chart=\"6\",kind=\"na\"} 4\n",
           "kurvo_m3000f2_measurements{folder=\"/srv/m3000f2/"
           "rome\",station=\"rome\",chart=\"2\",kind=\"no\"} 2\n",
           "kurvo_m3000f2_forecast_values{folder=\"/srv/m3000f2/"
           "rome\",station=\"rome\",chart=\"4\"} 0\n",
           "kurvo_m3000f2_newest_measurement_timestamp_seconds{folder=\"/srv/m3000f2/"
           "rome\",station=\"rome\"} "
           "1782344700\n",
           "kurvo_m3000f2_forecast_missing{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 3\n",
           "kurvo_m3000f2_next_forecast_ready{folder=\"/srv/m3000f2/rome\",station=\"rome\"} 0\n",
       }) {
    // A substring search, so a missing line fails with that line and the whole text printed.
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  }
}

TEST(MetricsText, LeavesOutWhatTheRunDidNotHave) {
  RunMetrics metrics = failed_run();
  // The folder holds a quote, a backslash and a line feed, and the station holds a quote, so that
  // every escape shows up in the labels.
  metrics.folder = "/srv/odd \"folder\"\\\nname";
  metrics.station = "a\"b";
  metrics.charts.clear();
  metrics.newest_measurement_seconds.reset();
  metrics.next_forecast_ready.reset();
  const std::string text = metrics_text(metrics);
  // These are name prefixes, so any series whose name starts with one of them fails the test.
  for (const char* left_out : {"kurvo_m3000f2_measurements", "kurvo_m3000f2_newest",
                               "kurvo_m3000f2_forecast_missing", "kurvo_m3000f2_next_forecast"}) {
    EXPECT_EQ(text.find(left_out), std::string::npos) << left_out << " in\n" << text;
  }
  // A series with only the folder and station labels and the value 0 (run_success is one), its
  // labels escaped as `label_value` does.
  EXPECT_NE(text.find("{folder=\"/srv/odd \\\"folder\\\"\\\\\\nname\",station=\"a\\\"b\"} 0\n"),
            std::string::npos)
      << text;
}

}  // namespace

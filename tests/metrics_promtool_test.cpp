// The metrics text as the monitoring server's own checker reads it.
#include <gtest/gtest.h>

#include <string>

#include "output/metrics.h"
#include "tests/support/needed_program.h"
#include "tests/support/promtool.h"

namespace {

// A failed run with every series, on a folder whose name needs the label's escapes.
RunMetrics failed_run() {
  RunMetrics metrics;
  metrics.folder = "/srv/odd \"folder\"\\\nname";
  metrics.timestamp_seconds = 1782345600;
  metrics.duration_seconds = 0.039;
  metrics.pictures_written = 10;
  metrics.pictures_failed = 2;
  metrics.station_recognised = true;
  DayCount count;
  count.values = 94;
  count.not_available = 1;
  count.no_value = 1;
  count.forecast_values = 24;
  metrics.charts.assign(6, count);
  metrics.newest_measurement_seconds = 1782344700;
  metrics.forecast_missing = 3;
  metrics.next_forecast_ready = false;
  return metrics;
}

TEST(MetricsText, PassesPromtoolWithEverySeriesAndWithoutThoseTheRunDidNotHave) {
  KURVO_NEEDS_PROGRAM("promtool");
  RunMetrics lacking = failed_run();
  lacking.charts.clear();
  lacking.newest_measurement_seconds.reset();
  lacking.next_forecast_ready.reset();
  for (const RunMetrics& metrics : {failed_run(), lacking}) {
    const std::string text = metrics_text(metrics);
    const PromtoolVerdict verdict = promtool_check(text);
    EXPECT_EQ(verdict.status, 0) << verdict.output << text;
  }
}

}  // namespace

#include "run/run_metrics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "testsupport/day_builder.h"
#include "testsupport/fake_platform.h"

namespace {

using namespace std::chrono;

// A chart of the run with its pictures `unwritten` (0 to 2) and its count.
ChartOutcome chart(int unwritten, const DayCount& count, bool forecast) {
  ChartOutcome outcome;
  outcome.files = {"fc/grafico1.bmp", "www/plotM1.gif", "fc/previous_M3000F2_plots/2009193.gif"};
  for (int k = 0; k < unwritten; ++k) outcome.report.unwritten.push_back({"p", "full"});
  outcome.facts.count = count;
  if (forecast) outcome.day.valori_previsione = sample_forecast();
  return outcome;
}

// The figures come from the outcome's tally: pictures across charts, the newest value of
// all the days, each chart's count in order, the charts without forecast.
TEST(RunMetrics, TallyThePicturesAndFactsOfEveryChart) {
  Station rome;
  rome.famiglia_stazione = 4;
  RunOutcome outcome(12, true);
  outcome.ChartsBegin(rome);
  DayCount older;
  older.values = 3;
  older.newest_value_time = sys_days{2009y / July / 17} + 23h;
  DayCount newer;
  newer.values = 1;
  newer.newest_value_time = sys_days{2009y / July / 16} + 1h;
  outcome.Add(chart(0, older, true));
  outcome.Add(chart(1, newer, false));
  outcome.Add(chart(2, DayCount{}, true));
  outcome.NextForecastReady(false);

  const RunMetrics metrics = run_metrics(outcome, "/station", 1247875200.0, 2.5);
  EXPECT_FALSE(metrics.success);
  EXPECT_EQ(metrics.pictures_written, 3);
  EXPECT_EQ(metrics.pictures_failed, 9);
  EXPECT_TRUE(metrics.station_recognised);
  ASSERT_EQ(metrics.charts.size(), 3u);
  EXPECT_EQ(metrics.charts[1].values, 1);
  EXPECT_EQ(metrics.forecast_missing, 1);
  EXPECT_EQ(metrics.next_forecast_ready, false);
  EXPECT_EQ(metrics.newest_measurement_seconds,
            sys_seconds{sys_days{2009y / July / 17} + 23h}.time_since_epoch().count());
  EXPECT_EQ(metrics.folder, "/station");
  EXPECT_EQ(metrics.duration_seconds, 2.5);
}

// A run stopped before its charts wrote none of its pictures and recognised no station.
TEST(RunMetrics, ARunStoppedBeforeItsChartsFailedEveryPicture) {
  RunOutcome outcome(12, true);
  outcome.Stopped({"cannot lock forecast folder fc/: Permission denied", ""});
  const RunMetrics metrics = run_metrics(outcome, "/station", 0, 0);
  EXPECT_FALSE(metrics.success);
  EXPECT_EQ(metrics.pictures_failed, 12);
  EXPECT_FALSE(metrics.station_recognised);
  EXPECT_TRUE(metrics.charts.empty());
  EXPECT_EQ(metrics.next_forecast_ready, std::nullopt);
  EXPECT_EQ(metrics.newest_measurement_seconds, std::nullopt);
}

// "-" is standard output; a file that cannot be written is an error naming it.
TEST(RunMetrics, AreWrittenToStandardOutputOrAFileWithItsError) {
  FakePlatform window;
  window.files.folders = {{"m", true}};
  RunMetrics metrics;
  metrics.folder = "/station";
  std::ostringstream standard_output;
  EXPECT_TRUE(write_metrics(window.platform(), "-", metrics, standard_output));
  EXPECT_EQ(standard_output.str(), metrics_text(metrics));
  EXPECT_TRUE(write_metrics(window.platform(), "m/run.prom", metrics, standard_output));
  EXPECT_EQ(window.files.files["m/run.prom"], metrics_text(metrics));
  EXPECT_FALSE(write_metrics(window.platform(), "gone/run.prom", metrics, standard_output));
  EXPECT_EQ(window.diagnostics.str(),
            "kurvo_M3000F2: cannot write metrics file gone/run.prom: No such file or directory\n");
  EXPECT_EQ(standard_output.str(), metrics_text(metrics));
}

}  // namespace

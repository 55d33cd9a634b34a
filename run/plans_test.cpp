#include "run/plans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;

Settings station_settings() {
  Settings settings;
  settings.cartella_previsioni = "/station/fc/";
  settings.cartella_gif = "/station/www/";
  return settings;
}

// Chart n is element n of the table: its day, its own bitmap and publication picture, and
// the archive picture of its day in its day's own year.
TEST(PlanRun, GivesSixChartsInTheTablesOrderEachWithItsOwnFiles) {
  const DayTable table = fill_day_table(2010y / January / 3);
  const std::vector<ChartJob> jobs = plan_run(station_settings(), table, {true, false});
  ASSERT_EQ(jobs.size(), 6u);
  const char* archives[] = {"2009363", "2009364", "2009365", "2010001", "2010002", "2010003"};
  for (int n = 1; n <= 6; ++n) {
    const ChartJob& job = jobs[static_cast<std::size_t>(n - 1)];
    const std::string number = std::to_string(n);
    EXPECT_EQ(job.day.data_grafico, table[static_cast<std::size_t>(n - 1)].data_grafico);
    EXPECT_EQ(job.files.bitmap, "/station/fc/grafico" + number + ".bmp");
    EXPECT_EQ(job.files.publication, "/station/www/plotM" + number + ".gif");
    EXPECT_EQ(job.files.archive,
              "/station/fc/previous_M3000F2_plots/" + std::string(archives[n - 1]) + ".gif");
    EXPECT_TRUE(job.beside.json);
    EXPECT_FALSE(job.beside.svg);
  }
}

// Every day of the range once, in order, across a year's end; the drawers take the days in
// turn, each through its own bitmap; nothing is published.
TEST(PlanArchive, GivesEveryDayOfTheRangeToTheDrawersInTurn) {
  const std::vector<ChartJob> jobs =
      plan_archive(station_settings(), {2009y / December / 30, 2010y / January / 3}, {}, 3);
  ASSERT_EQ(jobs.size(), 5u);
  const struct {
    const char* date;
    const char* archive;
    const char* bitmap;
  } days[] = {{"30/12/2009", "2009364", "grafico0.bmp"},
              {"31/12/2009", "2009365", "grafico0-2.bmp"},
              {"01/01/2010", "2010001", "grafico0-3.bmp"},
              {"02/01/2010", "2010002", "grafico0.bmp"},
              {"03/01/2010", "2010003", "grafico0-2.bmp"}};
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    EXPECT_EQ(jobs[k].day.data_grafico, days[k].date);
    EXPECT_EQ(jobs[k].files.bitmap, "/station/fc/" + std::string(days[k].bitmap));
    EXPECT_EQ(jobs[k].files.publication, "");
    EXPECT_EQ(jobs[k].files.archive,
              "/station/fc/previous_M3000F2_plots/" + std::string(days[k].archive) + ".gif");
  }
  const std::vector<ChartJob> one_day =
      plan_archive(station_settings(), {2009y / July / 1, 2009y / July / 1}, {false, true}, 64);
  ASSERT_EQ(one_day.size(), 1u);
  EXPECT_EQ(one_day[0].files.bitmap, "/station/fc/grafico0.bmp");
  EXPECT_TRUE(one_day[0].beside.svg);
}

}  // namespace

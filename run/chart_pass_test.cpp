// The chart pass's wiring: which jobs its drawers make when a gate stops it, what it says of
// each chart and in which order, and the facts each outcome carries.
#include "run/chart_pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/geometria.h"
#include "chart/raster_surface.h"
#include "output/gif_converter.h"
#include "run/plans.h"
#include "testsupport/captured_diagnostics.h"
#include "testsupport/temp_dir.h"

namespace {

using std::chrono::July;
using std::chrono::year;

// Drawers on real surfaces and converters, writing into a scratch station folder on disk, so
// that several may write at once.
class ChartPass : public ::testing::Test {
 protected:
  ChartPass() {
    make_station_folder(folder);
    settings.cartella_previsioni = folder / "fc/";
    settings.cartella_dati = folder / "data/";
    settings.cartella_gif = folder / "www/";
  }

  std::vector<ChartWorkshop> workshops(int count) {
    std::vector<ChartWorkshop> found;
    for (int k = 0; k < count; ++k) {
      RasterSurface& surface = surfaces.emplace_back();
      impostazioni_dimensioni_e_scala_del_form(surface);
      found.push_back({surface, converters.emplace_back(), files, settings, station, minuti});
    }
    return found;
  }

  // Measurements of 1 July 2009 (day 182) at a family 4 station: a value every three hours at
  // a quarter past, the last at 21:15, and one "N/A" at noon.
  void measure_first_of_july() {
    for (int hour = 0; hour < 24; hour += 3) {
      char name[64];
      std::snprintf(name, sizeof name, "data/RM041_2009182%02d1500.TXT", hour);
      folder.write(name, "Rome\n\n\n\nM(3000)F2       2.9" + std::to_string(hour % 10) + "\n");
    }
    folder.write("data/RM041_2009182120000.TXT", "Rome\n\n\n\nM(3000)F2        N/A\n");
    std::string err;
    ASSERT_TRUE(station_of_folder(files, settings.cartella_dati, &station, &err)) << err;
  }

  std::vector<ChartJob> days_of_july(unsigned from, unsigned to, int drawers) {
    return plan_archive(settings, {year{2009} / July / from, year{2009} / July / to}, {}, drawers);
  }

  TempDir folder;
  Settings settings;
  Station station;
  const MinuteTexts minuti = minute_texts();
  CapturedDiagnostics diagnostics;
  PosixFileSystem files;
  std::deque<RasterSurface> surfaces;
  std::deque<GifConverter> converters;
};

// Wants the drawers idle before every job, and stops the pass before job `refused`.
class RefusingGate : public PassGate {
 public:
  explicit RefusingGate(int refused) : refused_(refused) {}
  bool Due() override { return true; }
  bool Between(int next) override {
    asked.push_back(next);
    return next != refused_;
  }
  std::vector<int> asked;

 private:
  int refused_;
};

// A gate due before every job lets each through in turn, and once it refuses, no drawer
// begins another job: the later days' pictures are never written.
TEST_F(ChartPass, NoDrawerGoesOnPastARefusedGate) {
  for (const int drawers : {1, 3}) {
    TempDir fresh;
    make_station_folder(fresh);
    settings.cartella_previsioni = fresh / "fc/";
    const std::vector<ChartJob> jobs = days_of_july(1, 10, drawers);
    std::vector<ChartWorkshop> workshop = workshops(drawers);
    RefusingGate gate(4);
    std::vector<std::string> taken;
    const int made = chart_pass(jobs, workshop, nullptr, &gate, [&](ChartOutcome&& chart) {
      taken.push_back(chart.files.archive);
    });
    EXPECT_EQ(made, 4) << drawers;
    EXPECT_EQ(gate.asked, (std::vector<int>{0, 1, 2, 3, 4})) << drawers;
    ASSERT_EQ(taken.size(), 4u) << drawers;
    for (std::size_t k = 0; k < jobs.size(); ++k) {
      if (k < taken.size()) {
        EXPECT_EQ(taken[k], jobs[k].files.archive);
      }
      EXPECT_EQ(std::filesystem::exists(jobs[k].files.archive), k < 4)
          << drawers << " drawers, job " << k;
    }
  }
}

// Of one chart, the pass says first that the month has no forecast, then that the station is
// not recognised, then what it could not write, as the chart meets them; the next chart of the
// month repeats neither warning.
TEST_F(ChartPass, SaysEachChartsMessagesInTheOrderItMeetsThem) {
  const std::vector<ChartJob> jobs = days_of_july(1, 2, 2);
  folder.make_folder("fc/previous_M3000F2_plots/2009182.gif");
  std::vector<ChartWorkshop> workshop = workshops(2);
  PassReporter reporter(diagnostics, false);
  chart_pass(jobs, workshop, &reporter, nullptr, [](ChartOutcome&&) {});
  const std::string fc = settings.cartella_previsioni;
  EXPECT_EQ(diagnostics.str(),
            "kurvo_M3000F2: warning: cannot read forecast file " + fc +
                "072009.txt: No such file or directory; the charts of month 072009 have no "
                "forecast curve\n"
                "kurvo_M3000F2: warning: station not recognised: measurement folder " +
                settings.cartella_dati +
                " holds no file; no measured values are drawn\n"
                "kurvo_M3000F2: cannot write " +
                fc + "previous_M3000F2_plots/2009182.gif: Is a directory\n");
}

// Each outcome carries its chart's counts, newest value, summary and pictures, found once.
TEST_F(ChartPass, OutcomeCarriesTheChartsFacts) {
  measure_first_of_july();
  folder.make_folder("fc/previous_M3000F2_plots/2009183.gif");
  const std::vector<ChartJob> jobs = days_of_july(1, 2, 1);
  std::vector<ChartWorkshop> workshop = workshops(1);
  std::vector<ChartOutcome> outcomes;
  chart_pass(jobs, workshop, nullptr, nullptr,
             [&](ChartOutcome&& chart) { outcomes.push_back(std::move(chart)); });
  ASSERT_EQ(outcomes.size(), 2u);

  const DayCount& first = outcomes[0].facts.count;
  EXPECT_EQ(first.files, 9);
  EXPECT_EQ(first.values, 8);
  EXPECT_EQ(first.not_available, 1);
  ASSERT_TRUE(first.newest_value_time.has_value());
  EXPECT_EQ(*first.newest_value_time, std::chrono::sys_days{year{2009} / July / 1} +
                                          std::chrono::hours{21} + std::chrono::minutes{15});
  EXPECT_EQ(outcomes[0].facts.summary.substr(0, 56),
            "M(3000)F2 on 1 July 2009: 8 measurements from 00:15 to 2");
  EXPECT_EQ(outcomes[0].pictures_planned(), 1);
  EXPECT_EQ(outcomes[0].pictures_written(), 1);

  EXPECT_EQ(outcomes[1].facts.count.files, 0);
  EXPECT_FALSE(outcomes[1].facts.count.newest_value_time.has_value());
  EXPECT_EQ(outcomes[1].pictures_written(), 0);
}

}  // namespace

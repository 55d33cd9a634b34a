// The month's forecast file as the program meets it: a month without it is drawn, counted in
// the metrics, marked on the page and fails the check; next month's is told ready or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/needed_program.h"
#include "tests/support/promtool.h"
#include "tests/support/run_program.h"
#include "testsupport/temp_dir.h"
#include "testsupport/xml_tree.h"

namespace {

using Names = std::vector<std::string>;

constexpr const char* kRun = "--date 2026-07-03 --page --metrics run.prom";

// The lines of `text` that begin with `start`.
Names lines_starting(const std::string& text, const std::string& start) {
  Names found;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    const std::string line = text.substr(begin, end - begin);
    if (line.rfind(start, 0) == 0) found.push_back(line);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return found;
}

// Each chart's date on the page, followed by its note when it has one.
Names dates_and_notes(const TempDir& station) {
  Names found;
  for (const std::string& e : elements_of(station.read("www/index.html"), true)) {
    if (e.rfind("time datetime=", 0) == 0) found.push_back(e.substr(14, 10));
    if (e.rfind("p class=no-forecast", 0) == 0) found.push_back(e);
  }
  return found;
}

// The series of the two forecast metrics in the metrics file the run wrote.
Names forecast_series(const TempDir& station) {
  const std::string text = station.read("run.prom");
  const PromtoolVerdict verdict = promtool_check(text);
  EXPECT_EQ(verdict.status, 0) << verdict.output << text;
  Names series = lines_starting(text, "kurvo_m3000f2_forecast_missing{");
  for (const std::string& line : lines_starting(text, "kurvo_m3000f2_next_forecast_ready{")) {
    series.push_back(line);
  }
  const std::string labels =
      station.path() + "\",station=\"" + std::filesystem::path(station.path()).filename().string();
  for (std::string& line : series) line.replace(line.find(labels), labels.size(), "S");
  return series;
}

// The sample week (28 June to 3 July 2026) without its July forecast, then with it and with
// August's.
TEST(ForecastReadiness, AMonthWithoutItsFileIsCountedMarkedAndFailsTheCheck) {
  KURVO_NEEDS_PROGRAM("promtool");
  TempDir station;
  std::filesystem::copy(KURVO_EXAMPLES, station.path(), std::filesystem::copy_options::recursive);
  const std::string july = station.read("forecast/072026.txt");
  std::filesystem::remove(station / "forecast/072026.txt");

  const Outcome run = run_program(station, kRun);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "kurvo_M3000F2: warning: cannot read forecast file forecast/072026.txt: No such file "
            "or directory; the charts of month 072026 have no forecast curve\n");
  EXPECT_EQ(forecast_series(station), (Names{"kurvo_m3000f2_forecast_missing{folder=\"S\"} 3",
                                             "kurvo_m3000f2_next_forecast_ready{folder=\"S\"} 0"}));
  const std::string note = "p class=no-forecast : No forecast for July 2026";
  EXPECT_EQ(dates_and_notes(station), (Names{"2026-07-03", note, "2026-07-02", note, "2026-07-01",
                                             note, "2026-06-30", "2026-06-29", "2026-06-28"}));
  const Outcome check = run_program(station, "--check --date 2026-07-03");
  EXPECT_EQ(check.status, 1) << check.out;
  EXPECT_EQ(lines_starting(check.out, "but "),
            Names{"but forecast file forecast/072026.txt cannot be read: No such file or "
                  "directory; the charts of July 2026 would have no forecast curve"});

  station.write("forecast/072026.txt", july);
  station.write("forecast/082026.txt", july);
  const Outcome ready = run_program(station, kRun);
  EXPECT_EQ(ready.status, 0) << ready.err;
  EXPECT_EQ(ready.err, "");
  EXPECT_EQ(forecast_series(station), (Names{"kurvo_m3000f2_forecast_missing{folder=\"S\"} 0",
                                             "kurvo_m3000f2_next_forecast_ready{folder=\"S\"} 1"}));
  EXPECT_EQ(dates_and_notes(station).size(), 6u);
  EXPECT_EQ(run_program(station, "--check --date 2026-07-03").status, 0);
}

// Next month is December's successor at the end of a year; a folder in place of the file is
// not a forecast.
TEST(ForecastReadiness, NextMonthIsTheMonthAfterTheRunsDay) {
  KURVO_NEEDS_PROGRAM("promtool");
  TempDir station;
  std::filesystem::copy(KURVO_EXAMPLES, station.path(), std::filesystem::copy_options::recursive);
  station.write("forecast/012027.txt", station.read("forecast/072026.txt"));
  station.make_folder("forecast/022027.txt");
  const struct {
    const char* date;
    const char* ready;
  } cases[] = {{"2026-12-31", "1"}, {"2026-12-01", "1"}, {"2027-01-31", "0"}, {"2026-11-30", "0"}};
  for (const auto& c : cases) {
    const Outcome run = run_program(station, std::string("--metrics run.prom --date ") + c.date);
    EXPECT_EQ(run.status, 0) << c.date << ": " << run.err;
    EXPECT_EQ(forecast_series(station).at(1),
              std::string("kurvo_m3000f2_next_forecast_ready{folder=\"S\"} ") + c.ready)
        << c.date;
  }
}

}  // namespace

// The status file read back as written, and which files in its place a run takes for its own.
#include "output/run_status.h"

#include <gtest/gtest.h>

#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono;

RunStatus full_status() {
  RunStatus status;
  status.timestamp_seconds = 1783124400;
  status.success = true;
  status.pictures_written = 12;
  status.station = "Rome \"A\\B\"";
  status.newest_measurement_seconds = 1783122300;
  status.forecast_ready = true;
  status.next_forecast_ready = false;
  for (int n = 0; n < 6; ++n) {
    status.charts.push_back({year_month_day{sys_days{2026y / June / 29} + days{n}},
                             "plotM" + std::to_string(n + 1) + ".svg"});
  }
  status.charts[2].picture.reset();
  status.archive_page = "archive/index.html";
  return status;
}

void expect_same(const RunStatus& read, const RunStatus& written) {
  EXPECT_EQ(read.timestamp_seconds, written.timestamp_seconds);
  EXPECT_EQ(read.success, written.success);
  EXPECT_EQ(read.pictures_written, written.pictures_written);
  EXPECT_EQ(read.pictures_failed, written.pictures_failed);
  EXPECT_EQ(read.station, written.station);
  EXPECT_EQ(read.newest_measurement_seconds, written.newest_measurement_seconds);
  EXPECT_EQ(read.forecast_ready, written.forecast_ready);
  EXPECT_EQ(read.next_forecast_ready, written.next_forecast_ready);
  ASSERT_EQ(read.charts.size(), written.charts.size());
  for (std::size_t n = 0; n < read.charts.size(); ++n) {
    EXPECT_EQ(read.charts[n].day, written.charts[n].day);
    EXPECT_EQ(read.charts[n].picture, written.charts[n].picture);
  }
  EXPECT_EQ(read.archive_page, written.archive_page);
}

TEST(RunStatus, ReadsBackWhatItWroteAndNothingElse) {
  std::string err;
  for (const RunStatus& status : {full_status(), RunStatus{}}) {
    const std::optional<RunStatus> read = parse_status(status_document(status), &err);
    ASSERT_TRUE(read) << err;
    expect_same(*read, status);
  }

  const struct {
    std::string document;
    const char* problem;
  } wrong[] = {
      {"", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {"{\"generator\": \"another 1.0\"}", "no mark of this program"},
      {"{\"generator\": \"kurvo_M3000F2 0.1.0\", \"run_success\": 1}",
       "a field is missing or of the wrong type"},
  };
  for (const auto& w : wrong) {
    EXPECT_FALSE(parse_status(w.document, &err)) << w.document;
    EXPECT_EQ(err, w.problem) << w.document;
  }
  std::string document = status_document(full_status());
  document.replace(document.find("2026-07-01"), 10, "2026-02-30");
  EXPECT_FALSE(parse_status(document, &err));
}

TEST(RunStatus, TakesOnlyItsOwnFileForItsOwn) {
  TempDir folder;
  folder.write("ours.json", status_document(full_status()));
  folder.write("theirs.json", "{\"generator\": \"kurvo_M3000F2 0.1.0\"}\n");
  folder.make_folder("folder.json");
  PosixFileSystem files;
  EXPECT_EQ(status_not_ours(files, folder / "missing.json"), "");
  EXPECT_EQ(status_not_ours(files, folder / "ours.json"), "");
  EXPECT_EQ(status_not_ours(files, folder / "theirs.json"), "no mark of this program");
  EXPECT_EQ(status_not_ours(files, folder / "folder.json"), "a folder");
}

}  // namespace

// The pages a run writes with --page replace only pages this program wrote: a site's own
// index.html, or anything else in a page's place, is left as it is, named, and fails the run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "testsupport/temp_dir.h"

namespace {

constexpr const char* kSampleDay = "--date 2026-07-03";
const std::string kStationPage = "www/index.html";
const std::string kArchivePage = "forecast/previous_M3000F2_plots/index.html";
constexpr const char* kMark = "<meta name=\"generator\" content=\"kurvo_M3000F2 " KURVO_VERSION;
constexpr const char* kSitesPage = "<!DOCTYPE html>\n<title>Observatory</title>\n<p>Welcome</p>\n";

// A copy of the sample station folder, whose week ends on 3 July 2026.
void copy_sample_station(const TempDir& station) {
  std::filesystem::copy(KURVO_EXAMPLES, station.path(), std::filesystem::copy_options::recursive);
}

std::string left_as_it_is(const std::string& path, const std::string& why) {
  return "kurvo_M3000F2: " + path + " is not a page this program wrote (" + why +
         "); it is left as it is\n";
}

int twelve_pictures(const TempDir& station) {
  int pictures = 0;
  for (int chart = 1; chart <= 6; ++chart) {
    pictures += station.exists("www/plotM" + std::to_string(chart) + ".gif") ? 1 : 0;
    pictures += station.exists("forecast/previous_M3000F2_plots/" +
                               std::to_string(2026178 + chart) + ".gif")
                    ? 1
                    : 0;
  }
  return pictures;
}

// Either page's place: the other page and every picture are written all the same, and the
// check foresees it.
TEST(OwnPages, ASitesOwnPageIsLeftNamedAndFailsTheRunAloneAndTheCheckForeseesIt) {
  for (const auto& [foreign, other] :
       {std::pair{kStationPage, kArchivePage}, std::pair{kArchivePage, kStationPage}}) {
    TempDir station;
    copy_sample_station(station);
    station.write(foreign, kSitesPage);

    const Outcome check = run_program(station, std::string(kSampleDay) + " --check --page");
    EXPECT_EQ(check.status, 1) << foreign;
    const std::size_t line = check.out.find(foreign + "  ");
    ASSERT_NE(line, std::string::npos) << check.out;
    EXPECT_EQ(check.out.substr(line, check.out.find('\n', line) - line).substr(foreign.size()),
              std::string(kArchivePage.size() - foreign.size() + 2, ' ') +
                  "not written: not a page this program wrote (no mark of this program)");
    const std::string label = foreign == kStationPage ? "station" : "archive";
    EXPECT_TRUE(
        check.out.ends_with("\na run would write all twelve pictures\nbut a run would "
                            "not write the " +
                            label + " page\n"))
        << check.out;
    EXPECT_EQ(run_program(station, std::string(kSampleDay) + " --check").status, 0) << foreign;

    const Outcome run = run_program(station, std::string(kSampleDay) + " --page");
    EXPECT_EQ(run.status, 1) << foreign;
    EXPECT_EQ(run.err, left_as_it_is(foreign, "no mark of this program"));
    EXPECT_EQ(station.read(foreign), kSitesPage);
    EXPECT_NE(station.read(other).find(kMark), std::string::npos) << other;
    EXPECT_EQ(twelve_pictures(station), 12) << foreign;
  }
}

// An upgrade: the pages written before they carried the program's mark are its own.
TEST(OwnPages, PagesWrittenBeforeTheMarkAreReplacedAndMarked) {
  TempDir station;
  copy_sample_station(station);
  ASSERT_EQ(run_program(station, std::string(kSampleDay) + " --page").status, 0);
  for (const std::string& page : {kStationPage, kArchivePage}) {
    std::string unmarked = station.read(page);
    const std::size_t mark = unmarked.find(kMark);
    ASSERT_NE(mark, std::string::npos) << page;
    station.write(page, unmarked.erase(mark, unmarked.find('\n', mark) + 1 - mark));
  }

  EXPECT_EQ(run_program(station, std::string(kSampleDay) + " --check --page").status, 0);
  const Outcome run = run_program(station, std::string(kSampleDay) + " --page");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string& page : {kStationPage, kArchivePage}) {
    EXPECT_NE(station.read(page).find(kMark), std::string::npos) << page;
  }
}

// Whatever stands in the station page's place is read no further than its head, and never
// waited on: a FIFO with or without a writer, a device, a file of a gigabyte without a line
// end, a folder.
TEST(OwnPages, WhatCannotBeReadAsAPageIsLeftWithoutAWait) {
  const struct {
    const char* label;
    void (*make)(const std::string& path);
    const char* why;
  } cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
       "cannot read it: not a regular file"},
      {"a link to a device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "cannot read it: not a regular file"},
      {"a gigabyte without a line end",
       [](const std::string& path) { std::filesystem::resize_file(path, 1LL << 30); },
       "no mark of this program"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "a folder"},
  };
  for (const auto& c : cases) {
    TempDir station;
    copy_sample_station(station);
    if (std::string(c.label).starts_with("a gigabyte")) station.write(kStationPage, "");
    c.make(station / kStationPage);
    const auto kind = std::filesystem::symlink_status(station / kStationPage).type();

    EXPECT_EQ(run_program(station, std::string(kSampleDay) + " --check --page").status, 1)
        << c.label;
    const Outcome run = run_program(station, std::string(kSampleDay) + " --page");
    EXPECT_EQ(run.status, 1) << c.label;
    EXPECT_EQ(run.err, left_as_it_is(kStationPage, c.why)) << c.label;
    EXPECT_EQ(std::filesystem::symlink_status(station / kStationPage).type(), kind) << c.label;
    EXPECT_EQ(twelve_pictures(station), 12) << c.label;
  }
}

// A FIFO that a process holds open, for writing and reading alike, is no more waited on.
TEST(OwnPages, AFifoHeldOpenIsLeftWithoutAWait) {
  TempDir station;
  copy_sample_station(station);
  ASSERT_EQ(::mkfifo((station / kStationPage).c_str(), 0644), 0);
  const int held = ::open((station / kStationPage).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  const Outcome run = run_program(station, std::string(kSampleDay) + " --page");
  ::close(held);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, left_as_it_is(kStationPage, "cannot read it: not a regular file"));
}

// The archive folder linked to the publication folder makes the two pages one file: the
// station page takes it, and the run says that the archive page is not written.
TEST(OwnPages, PagesThatWouldBeOneFileGiveTheStationPageAndFailTheRun) {
  TempDir station;
  copy_sample_station(station);
  std::filesystem::remove_all(station / "forecast/previous_M3000F2_plots");
  std::filesystem::create_directory_symlink("../www", station / "forecast/previous_M3000F2_plots");

  const Outcome check = run_program(station, std::string(kSampleDay) + " --check --page");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(kArchivePage + "  not written: the same file as the station page\n"),
            std::string::npos)
      << check.out;
  EXPECT_TRUE(check.out.ends_with("pictures\nbut a run would not write the archive page\n"))
      << check.out;
  for (int runs = 0; runs < 2; ++runs) {
    const Outcome run = run_program(station, std::string(kSampleDay) + " --page");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kurvo_M3000F2: " + kStationPage +
                           " would be the archive page too, the archive folder being the "
                           "publication folder: only the station page is written\n");
    const std::string page = station.read(kStationPage);
    EXPECT_NE(page.find("<title>M(3000)F2, Rome"), std::string::npos) << page.substr(0, 400);
    EXPECT_EQ(twelve_pictures(station), 12);
  }
}

}  // namespace

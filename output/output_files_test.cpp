/*
 * Checks that archive and month names read back as they are written, that near-miss names are
 * refused, and that a file beside a picture keeps its path and stem.
 */
#include "output/output_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::chrono;

TEST(OutputFiles, TheArchiveNameIsReadBackAsItIsWritten) {
  // The first accepted year, an ordinary day, a leap year's last day (366) and the largest
  // four-digit year.
  for (const sys_days day : {sys_days{1900y / January / 1d}, sys_days{2026y / July / 3d},
                             sys_days{2024y / December / 31d}, sys_days{9999y / December / 31d}}) {
    for (const ChartFileKind kind : kChartFileKinds) {
      const std::string name = archive_day_name(day) + extension(kind);
      const auto file = parse_archive_name(name);
      ASSERT_TRUE(file) << name;
      EXPECT_EQ(file->day, day) << name;
      EXPECT_EQ(file->kind, kind) << name;
    }
  }
  // 181 days through June of the common year 2026, plus 3, make day 184.
  EXPECT_EQ(archive_day_name(sys_days{2026y / July / 3d}), "2026184");
}

TEST(OutputFiles, OtherNamesOfTheArchiveFolderAreNoArchiveFiles) {
  // Year 1899, day 366 of a common year, day 0, six or eight digits, upper-case, a temporary
  // suffix, a bitmap, no extension, a non-digit, a hidden temporary name and an unrelated page.
  for (const char* name : {"1899365.gif", "2026366.gif", "2026000.gif", "202618.gif",
                           "20261840.gif", "2026184.GIF", "2026184.gif.tmp", "2026184.bmp",
                           "2026184", "2026-84.gif", ".2026184.gif.Ab12Cd", "index.html"}) {
    EXPECT_EQ(parse_archive_name(name), std::nullopt) << name;
  }
}

TEST(OutputFiles, AMonthsFilesAreNamedByYearAndMonthAndItsPageIsReadBack) {
  EXPECT_EQ(month_file_name(2009y / July, MonthFileKind::txt), "200907.txt");
  EXPECT_EQ(month_file_name(1900y / January, MonthFileKind::html), "190001.html");
  EXPECT_EQ(parse_month_page_name("200907.html"), 2009y / July);
  EXPECT_EQ(parse_month_page_name("999912.html"), 9999y / December);
  // Month 13, month 00, year 1899, the wrong extension, five or seven digits, a temporary suffix
  // and an archive day name.
  for (const char* name : {"200913.html", "200900.html", "189912.html", "200907.txt", "20097.html",
                           "2009071.html", "200907.html.tmp", "2009184.html", "index.html"}) {
    EXPECT_EQ(parse_month_page_name(name), std::nullopt) << name;
  }
}

TEST(OutputFiles, TheFilesBesideAPictureTakeItsNameAndTheirExtension) {
  EXPECT_EQ(beside("www/plotM3.gif", ChartFileKind::json), "www/plotM3.json");
  EXPECT_EQ(beside("fc/previous_M3000F2_plots/2026184.gif", ChartFileKind::svg),
            "fc/previous_M3000F2_plots/2026184.svg");
}

}  // namespace

/*
 * Tests write_check_report and CheckReport's counters by filling a report by hand and comparing
 * the exact text written. The helper written renders a report into a string, so a test can compare
 * the whole output or only how it ends. The first test fills every section of a run's report; the
 * second marks the report as a redraw and checks how its last line changes with the number of days
 * and of pictures not written.
 */
#include "run/check_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "testsupport/day_builder.h"

namespace {

std::string written(const CheckReport& report) {
  std::ostringstream out;
  write_check_report(report, out);
  return out.str();
}

// A run's report of two charts, the second with a picture not written: columns as wide as
// their widest cell, counts to the right, the last cell unpadded, no line ending in blanks,
// what came from the folders escaped, and the causes of a failing check last.
TEST(CheckReport, IsWrittenInAlignedColumnsAndEndsWithWhatARunWouldMiss) {
  CheckReport report;
  report.settings_file = "/s/kurvo_M3000F2.ini";
  // A FolderFinding is name, value as read, then a note; an empty note leaves the folder line
  // without a third column, as the forecast line shows.
  report.folders = {FolderFinding{"forecast", "fc/", ""},
                    FolderFinding{"measurement", "d\x1b[2Ja/", "missing"},
                    FolderFinding{"publication", "", "the current directory"}};
  report.station_file = "d\x1b[2Ja/X";
  report.first_line = "\"Nowh\"...";
  report.station = "not recognised: no known station name begins the first line";
  // The skipped column, expected as 0, agrees with files less the other three counts: 1440 - 1437
  // - 2 - 1 = 0.
  DayCount counted;
  counted.files = 1440;
  counted.values = 1437;
  counted.not_available = 2;
  counted.no_value = 1;
  counted.latest = value_at(23, 59, 300);
  // A DayFinding holds the date, the forecast text, optional counts, then the station and archive
  // pictures as name and problem; an empty problem means the picture is written.
  DayFinding first{"12/07/2009",
                   "fc/072009.txt, 24 of 24 hourly values",
                   counted,
                   {"plotM1.gif", ""},
                   {"fc/previous_M3000F2_plots/2009193.gif", ""}};
  // No counts: every count column and the last UT column of chart 2 print as a dash.
  DayFinding second{"13/07/2009",
                    "fc/072009.txt, 24 of 24 hourly values",
                    std::nullopt,
                    {"plotM2.gif", "folder . not writable"},
                    {"fc/previous_M3000F2_plots/2009194.gif", ""}};
  report.days = {first, second};
  report.pages = {{"station", "index.html", ""},
                  {"archive", "fc/previous_M3000F2_plots/index.html", "a file of another"}};
  report.forecasts_missing = {{"fc/082009.txt", "No such file or directory", "August 2009"}};

  // Two pictures per day over two days give 4 planned; the one with a problem leaves 3 written,
  // yet the summary line still reads "of the twelve pictures".
  EXPECT_EQ(report.pictures_planned(), 4);
  EXPECT_EQ(report.pictures_written(), 3);
  EXPECT_FALSE(report.pages_written());
  EXPECT_TRUE(report.station_file_unrecognised());
  // The picture column is as wide as the longest name, fc/previous_M3000F2_plots/2009193.gif, 37
  // characters, plus two spaces, which is where "not written" begins.
  EXPECT_EQ(written(report),
            "settings file  /s/kurvo_M3000F2.ini\n"
            "forecast       \"fc/\"\n"
            "measurement    \"d\\x1b[2Ja/\"          missing\n"
            "publication    \"\"                    the current directory\n"
            "station file   d\\x1b[2Ja/X\n"
            "first line     \"Nowh\"...\n"
            "station        not recognised: no known station name begins the first line\n"
            "\n"
            "chart  date        files  value  N/A  NO  skipped  last UT  forecast\n"
            "1      12/07/2009   1440   1437    2   1        0  23:59    fc/072009.txt, 24 of 24 "
            "hourly values\n"
            "2      13/07/2009      -      -    -   -        -  -        fc/072009.txt, 24 of 24 "
            "hourly values\n"
            "\n"
            "chart  picture\n"
            "1      plotM1.gif\n"
            "1      fc/previous_M3000F2_plots/2009193.gif\n"
            "2      plotM2.gif                             not written: folder . not writable\n"
            "2      fc/previous_M3000F2_plots/2009194.gif\n"
            "\n"
            "page     file\n"
            "station  index.html\n"
            "archive  fc/previous_M3000F2_plots/index.html  not written: a file of another\n"
            "\n"
            "a run would write 3 of the twelve pictures\n"
            "but a run would not write the archive page\n"
            "but no station is recognised from d\\x1b[2Ja/X: the charts would have no measured "
            "values\n"
            "but forecast file fc/082009.txt cannot be read: No such file or directory; the "
            "charts of August 2009 would have no forecast curve\n");
}

// A redraw numbers its days and counts only its archive pictures; of one day it says the
// picture alone.
TEST(CheckReport, ARedrawsLastLineCountsItsDays) {
  CheckReport report;
  // With archive set, the rows are headed "day", only archive pictures are listed and the last
  // line counts the days given.
  report.archive = true;
  const DayFinding day{"30/06/2009",
                       "fc/062009.txt, 24 of 24 hourly values",
                       std::nullopt,
                       {"", ""},
                       {"fc/previous_M3000F2_plots/2009181.gif", "folder fc missing"}};
  report.days = {day};
  std::string text = written(report);
  EXPECT_TRUE(
      text.ends_with("\nday  picture\n"
                     "1    fc/previous_M3000F2_plots/2009181.gif  not written: folder fc "
                     "missing\n\nthe redraw would not write its picture\n"))
      << text;
  report.days[0].archive.problem = "";
  // A second copy of the failing day, after the first is cleared, gives 1 of 2 written; clearing
  // it too gives "all 2".
  report.days.push_back(day);
  text = written(report);
  EXPECT_TRUE(text.ends_with("\nthe redraw would write 1 of the 2 pictures\n")) << text;
  report.days[1].archive.problem = "";
  EXPECT_TRUE(written(report).ends_with("\nthe redraw would write all 2 pictures\n"));
}

}  // namespace

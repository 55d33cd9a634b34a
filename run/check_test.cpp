/*
 * Tests verifica, the check that reads a station folder through a FakePlatform and writes a
 * report, on a memory file system the Check fixture fills. Each test changes the fixture's files,
 * folders, unreadable set or clock, calls check for the report and the verdict, and picks lines
 * out with lines and pictures. Most tests also compare window.diagnostics, to show which warnings
 * the check leaves there and which it keeps in its report. One test runs Form1's Form_Load on the
 * same files to compare the run's words with the check's.
 */
#include <gtest/gtest.h>

#include <set>

#include "run/check.h"
#include "run/form1.h"
#include "testsupport/fake_platform.h"

namespace {

using namespace std::chrono;

// A folder's flag tells whether it is writable: "www" mapped to false is reported as not writable,
// and a folder absent from the map is reported as missing.
const std::map<std::string, bool> kAllFolders = {
    {"fc", true}, {"fc/previous_M3000F2_plots", true}, {"data", true}, {"www", true}};

// A station folder for a check on 17 July 2009 (charts of 12 to 17 July, days 193 to 198):
// a forecast with 22 of its 24 values, and on 14 July (chart 3) a value at 00:00, "N/A" at
// 13:45, a file without a fifth line at 12:00, a value at 23:00 and "NO" at 23:59.
class Check : public ::testing::Test {
 protected:
  Check() {
    files().files["/station/kurvo_M3000F2.ini"] = "\nfc/\n\ndata/\n\nwww/\n";
    std::string values;
    // Only 22 values, so every chart's forecast reads "22 of 24 hourly values".
    for (int hour = 0; hour < 22; ++hour) values += " 3.10";
    files().files["fc/072009.txt"] = "\n\n" + values + "\n";
    files().folders = kAllFolders;
    // Measurement files are named data/RM041_2009195 plus hhmmss; day 195 is 14 July, chart 3 of a
    // check on 17 July.
    measurement("000000", "M(3000)F2       2.95");
    measurement("134500", "M(3000)F2        N/A ");
    // First line "Rome" and no fifth line: the one file counted as skipped on chart 3, while the
    // station is still recognised from the files written by measurement.
    files().files["data/RM041_2009195120000.TXT"] = "Rome\n\n\n";
    measurement("230000", "M(3000)F2       3.05");
    measurement("235900", "M(3000)F2        NO");
  }

  MemoryFileSystem& files() { return window.files; }
  void measurement(const std::string& hhmmss, const std::string& line5) {
    files().files["data/RM041_2009195" + hhmmss + ".TXT"] = "Rome station\n\n\n\n" + line5 + "\n";
  }
  // The report, and whether the check said a run would write every picture.
  std::string check(bool expected_all_written = true) {
    std::ostringstream out;
    // The verdict is checked inside, so a wrong one fails the test while the report is still
    // returned for further checks.
    EXPECT_EQ(verifica(window.platform(), "/station", out), expected_all_written);
    return out.str();
  }
  // The picture lines of chart `chart`.
  std::vector<std::string> pictures(const std::string& report, int chart) {
    // Searching from the "chart  picture" heading keeps the count table's line for the same chart
    // out of the result.
    return lines(report.substr(report.find("chart  picture")), std::to_string(chart) + " ");
  }
  // The report's lines that begin with `start`.
  std::vector<std::string> lines(const std::string& report, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream text(report);
    for (std::string line; std::getline(text, line);) {
      // rfind with position 0 matches only at the start of the line, a prefix test.
      if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
  }

  FakePlatform window;
};

TEST_F(Check, ReportsSettingsStationCountsAndPicturesAndWritesNothing) {
  // A copy of every file, to show after the check that it wrote, changed and removed nothing.
  const auto files_before = files().files;
  // Chart 3 counts the five files of 14 July: values at 00:00 and 23:00, N/A, NO and the skipped
  // file; 23:59 is the latest time among them.
  EXPECT_EQ(check(),
            "settings file  /station/kurvo_M3000F2.ini\n"
            "forecast       \"fc/\"\n"
            "measurement    \"data/\"\n"
            "publication    \"www/\"\n"
            "station file   data/RM041_2009195000000.TXT\n"
            "first line     \"Rome station\"\n"
            "station        family 4, files named like data/RM041_2009193000000.TXT\n"
            "\n"
            "chart  date        files  value  N/A  NO  skipped  last UT  forecast\n"
            "1      12/07/2009      0      0    0   0        0  -        fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "2      13/07/2009      0      0    0   0        0  -        fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "3      14/07/2009      5      2    1   1        1  23:59    fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "4      15/07/2009      0      0    0   0        0  -        fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "5      16/07/2009      0      0    0   0        0  -        fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "6      17/07/2009      0      0    0   0        0  -        fc/072009.txt, 22 of 24 "
            "hourly values\n"
            "\n"
            "chart  picture\n"
            "1      www/plotM1.gif\n"
            "1      fc/previous_M3000F2_plots/2009193.gif\n"
            "2      www/plotM2.gif\n"
            "2      fc/previous_M3000F2_plots/2009194.gif\n"
            "3      www/plotM3.gif\n"
            "3      fc/previous_M3000F2_plots/2009195.gif\n"
            "4      www/plotM4.gif\n"
            "4      fc/previous_M3000F2_plots/2009196.gif\n"
            "5      www/plotM5.gif\n"
            "5      fc/previous_M3000F2_plots/2009197.gif\n"
            "6      www/plotM6.gif\n"
            "6      fc/previous_M3000F2_plots/2009198.gif\n"
            "\n"
            "a run would write all twelve pictures\n");
  EXPECT_EQ(files().files, files_before);
  EXPECT_EQ(window.diagnostics.str(), "");
}

// The run draws without it and exits 0; the check fails and names the file, once a month.
TEST_F(Check, AMissingForecastIsReportedInsteadOfWarnedAboutAndFailsTheCheck) {
  files().files.erase("fc/072009.txt");
  const std::string report = check(false);
  // The forecast column starts at character 60 of a chart line.
  EXPECT_EQ(lines(report, "3 ")[0].substr(60),
            "fc/072009.txt, cannot read: No such file or directory; no forecast curve");
  EXPECT_EQ(lines(report, "but "),
            std::vector<std::string>{"but forecast file fc/072009.txt cannot be read: No such file "
                                     "or directory; the charts of July 2009 would have no "
                                     "forecast curve"});
  EXPECT_EQ(window.diagnostics.str(), "");
}

// Six days across the turn of a month: each month's file is found or named on its own; a
// redraw of days without forecast is no run, and its check does not fail for it.
TEST_F(Check, EachMonthOfTheChartsNeedsItsForecast) {
  // On 2 August the charts run from 28 July to 2 August, so both the July and the August forecast
  // files are needed and only August's is absent.
  window.clock = FixedClock(2009y / August / 2);
  EXPECT_EQ(lines(check(false), "but "),
            std::vector<std::string>{"but forecast file fc/082009.txt cannot be read: No such file "
                                     "or directory; the charts of August 2009 would have no "
                                     "forecast curve"});
  files().files["fc/082009.txt"] = files().files["fc/072009.txt"];
  EXPECT_EQ(lines(check(), "but "), std::vector<std::string>{});
  // With August copied and July erased, one "but" line again, now for July.
  files().files.erase("fc/072009.txt");
  EXPECT_EQ(lines(check(false), "but ").size(), 1u);

  // A redraw of 12 and 13 July, with the July file still erased: no "but" line and a passing
  // check.
  std::ostringstream out;
  EXPECT_TRUE(
      verifica(window.platform(), "/station", out, DayRange{2009y / July / 12, 2009y / July / 13}));
  EXPECT_EQ(lines(out.str(), "but "), std::vector<std::string>{});
}

// A file that names no station silences the station without failing a picture: the check
// names it last and fails. An empty folder is a station that has sent nothing yet.
TEST_F(Check, AStationNotRecognisedLeavesTheCountsOutAndFailsWhenAFileDecidedIt) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> data;
    std::string station_lines;
    std::string last_line;
  };
  const Case cases[] = {
      {"unknown name: no more of its line than a station's name is shown",
       {{"data/A.TXT", "Nowhere secret\n"}},
       "station file   data/A.TXT\n"
       "first line     \"Nowh\"...\n"
       "station        not recognised: no known station name begins the first line; no "
       "measured values would be drawn\n",
       "but no station is recognised from data/A.TXT: the charts would have no measured values"},
      {"empty file",
       {{"data/A.TXT", ""}},
       "station file   data/A.TXT\n"
       "first line     none: the file is empty\n"
       "station        not recognised: the first line cannot be read; no measured values would "
       "be drawn\n",
       "but no station is recognised from data/A.TXT: the charts would have no measured values"},
      {"no file",
       {},
       "station file   none\n"
       "station        not recognised: measurement folder data/ holds no file; no measured "
       "values would be drawn\n",
       "a run would write all twelve pictures"},
  };
  for (const Case& c : cases) {
    // Every measurement file is removed first, so each case sees only its own data.
    std::erase_if(files().files, [](const auto& file) { return file.first.starts_with("data/"); });
    files().files.insert(c.data.begin(), c.data.end());
    // Only the case without any file passes: an empty folder fails nothing, while a file that
    // names no station does.
    const bool no_file = c.data.empty();
    const std::string report = check(no_file);
    EXPECT_TRUE(report.ends_with("\n" + c.last_line + "\n")) << c.label << ":\n" << report;
    const std::size_t station = report.find("station file");
    // From "station file" up to the first blank line, newline included: the station lines of the
    // report's opening section.
    EXPECT_EQ(report.substr(station, report.find("\n\n") + 1 - station), c.station_lines)
        << c.label;
    // With no station recognised, chart 3 shows dashes even though the fixture put its measurement
    // files there.
    EXPECT_EQ(lines(report, "3 ")[0].substr(0, 60),
              "3      14/07/2009      -      -    -   -        -  -        ")
        << c.label;
  }
  EXPECT_EQ(window.diagnostics.str(), "");
}

// What a run would meet in the export, step by step: a step that fails ends the export.
TEST_F(Check, PicturesAFolderProblemWouldCostAreNamedWithTheReason) {
  struct Case {
    const char* label;
    std::map<std::string, bool> folders;
    int written;
    std::vector<std::string> chart_1;
  };
  // Folders absent from a case's map are missing; a name mapped as a folder where a picture or
  // bitmap goes blocks that file.
  const Case cases[] = {
      {"publication folder missing",
       {{"fc", true}, {"fc/previous_M3000F2_plots", true}},
       6,
       {"1      www/plotM1.gif                         not written: folder www missing",
        "1      fc/previous_M3000F2_plots/2009193.gif"}},
      {"publication folder not writable",
       {{"fc", true}, {"fc/previous_M3000F2_plots", true}, {"www", false}},
       6,
       {"1      www/plotM1.gif                         not written: folder www not writable",
        "1      fc/previous_M3000F2_plots/2009193.gif"}},
      {"archive folder missing",
       {{"fc", true}, {"www", true}},
       6,
       {"1      www/plotM1.gif",
        "1      fc/previous_M3000F2_plots/2009193.gif  not written: folder "
        "fc/previous_M3000F2_plots missing"}},
      {"a folder in place of a picture",
       {{"fc", true}, {"fc/previous_M3000F2_plots", true}, {"www", true}, {"www/plotM1.gif", true}},
       11,
       {"1      www/plotM1.gif                         not written: a folder is in its place",
        "1      fc/previous_M3000F2_plots/2009193.gif"}},
      {"a folder in place of the bitmap",
       {{"fc", true},
        {"fc/previous_M3000F2_plots", true},
        {"www", true},
        {"fc/grafico1.bmp", true}},
       10,
       {"1      www/plotM1.gif                         not written: temporary bitmap "
        "fc/grafico1.bmp not written: a folder is in its place",
        "1      fc/previous_M3000F2_plots/2009193.gif  not written: temporary bitmap "
        "fc/grafico1.bmp not written: a folder is in its place"}},
  };
  for (const Case& c : cases) {
    files().folders = c.folders;
    // The check passes only when all twelve pictures would be written.
    const std::string report = check(c.written == 12);
    EXPECT_EQ(pictures(report, 1), c.chart_1) << c.label;
    EXPECT_EQ(lines(report, "a run")[0],
              "a run would write " + std::to_string(c.written) + " of the twelve pictures")
        << c.label;
  }
}

TEST_F(Check, AMissingForecastFolderCostsEveryPictureItsBitmap) {
  files().files.erase("fc/072009.txt");
  // Only www exists, so fc is missing and every chart's bitmap, fc/grafico<N>.bmp, cannot be
  // written.
  files().folders = {{"www", true}};
  const std::string report = check(false);
  EXPECT_EQ(lines(report, "forecast  ")[0], "forecast       \"fc/\"                       missing");
  EXPECT_EQ(pictures(report, 6)[0],
            "6      www/plotM6.gif                         not written: temporary bitmap "
            "fc/grafico6.bmp not written: folder fc missing");
}

TEST_F(Check, FolderValuesAreMarkedAndTheSettingsWarningsGoWhereARunPutsThem) {
  files().files["/station/kurvo_M3000F2.ini"] = "\nfc\n\n\n\nwww/\n";
  files().folders = {{"fc", true}, {"www", false}};
  const std::string report = check(false);
  EXPECT_EQ(lines(report, "forecast  ")[0],
            "forecast       \"fc\"                        no final separator");
  EXPECT_EQ(lines(report, "measurement")[0],
            "measurement    \"\"                          the current directory");
  EXPECT_EQ(lines(report, "publication")[0],
            "publication    \"www/\"                      not writable");
  EXPECT_EQ(pictures(report, 1)[0],
            "1      www/plotM1.gif                        not written: folder www not writable");
  // The archive folder name is "fc" with "previous_M3000F2_plots" appended as it stands, giving a
  // folder that does not exist.
  EXPECT_EQ(pictures(report, 1)[1],
            "1      fcprevious_M3000F2_plots/2009193.gif  not written: "
            "folder fcprevious_M3000F2_plots missing");
  // The separator warning goes to the diagnostics, where a run writes it, not into the report.
  EXPECT_EQ(window.diagnostics.str(),
            "kurvo_M3000F2: warning: line 2 of /station/kurvo_M3000F2.ini, \"fc\", does not end "
            "with a separator; file names are appended to it as it stands\n");
}

// What stops a run before its charts (a forecast folder it could not open for its lock, one
// it may write in but not read; a measurement folder it cannot list) costs every picture: the
// check says so in the run's own words, in its report and not on the diagnostics, and still
// reads every day.
TEST_F(Check, WhatStopsARunCostsEveryPictureInTheRunsWords) {
  struct Case {
    const char* label;
    std::set<std::string> unreadable;
    bool data_a_file;     // a file in the measurement folder's place
    std::string stop;     // as the run says it, before what it gives up
    std::string station;  // the report's station line
    std::string chart_3;  // the start of chart 3's line
  };
  const Case cases[] = {
      {"forecast folder not readable",
       {"fc"},
       false,
       "cannot lock forecast folder fc/: Permission denied",
       "station        family 4, files named like data/RM041_2009193000000.TXT",
       "3      14/07/2009      5      2    1   1        1  23:59    "},
      {"measurement folder not a folder",
       {},
       true,
       "cannot list measurement folder data/: Not a directory",
       "station        cannot list measurement folder data/: Not a directory",
       "3      14/07/2009      -      -    -   -        -  -        "},
  };
  for (const Case& c : cases) {
    files().unreadable = c.unreadable;
    // A file named "data" stands where the measurement folder should be; no later case removes it.
    if (c.data_a_file) files().files["data"] = "a file in the folder's place";
    // Only what this case adds to the diagnostics is compared, as they accumulate across cases.
    const std::size_t said_before = window.diagnostics.str().size();
    const std::string report = check(false);
    // The stop reason is carried by every picture; chart 6's archive picture is the last one
    // listed.
    EXPECT_EQ(pictures(report, 6)[1],
              "6      fc/previous_M3000F2_plots/2009198.gif  not written: " + c.stop)
        << c.label;
    // When only the forecast folder is unreadable, the station is still recognised, as the
    // measurement folder can be listed.
    EXPECT_EQ(lines(report, "station  ")[0], c.station) << c.label;
    EXPECT_EQ(lines(report, "3 ")[0].substr(0, 60), c.chart_3) << c.label;
    EXPECT_EQ(lines(report, "a run")[0], "a run would write 0 of the twelve pictures") << c.label;
    EXPECT_EQ(window.diagnostics.str().size(), said_before) << c.label;

    // The same files run through Form_Load, to show that the run writes no picture and says the
    // same reason on the diagnostics.
    const RunOutcome run = Form1(window.platform(), "/station", {}).Form_Load();
    EXPECT_EQ(run.pictures_written(), 0) << c.label;
    const std::string said = window.diagnostics.str().substr(said_before);
    EXPECT_TRUE(said.starts_with("kurvo_M3000F2: " + c.stop + "; no picture")) << said;
    // Cleared before the next case, which sets its own unreadable set.
    files().unreadable.clear();
  }
}

// A clean check means a clean run: a settings warning fails the check even when every
// picture would be written.
TEST_F(Check, ASettingsWarningFailsTheCheckThoughEveryPictureWouldBeWritten) {
  // Five lines: the publication folder's line is missing, so that folder is the current directory.
  files().files["/station/kurvo_M3000F2.ini"] = "\nfc/\n\ndata/\n\n";
  const std::string report = check(false);
  EXPECT_TRUE(report.ends_with("\na run would write all twelve pictures\n")) << report;
  EXPECT_EQ(
      window.diagnostics.str(),
      "kurvo_M3000F2: warning: settings file /station/kurvo_M3000F2.ini has 5 of its 6 lines; "
      "the folders of the missing lines are the current directory\n");
}

TEST_F(Check, AMissingSettingsFileLeavesEveryFolderTheCurrentDirectory) {
  files().files.erase("/station/kurvo_M3000F2.ini");
  const std::string report = check(false);
  EXPECT_EQ(lines(report, "settings file")[0],
            "settings file  /station/kurvo_M3000F2.ini  cannot read: No such file or directory; "
            "every folder is the current directory");
  EXPECT_EQ(lines(report, "publication")[0],
            "publication    \"\"                          the current directory");
  // With every folder the current directory, picture names carry no folder part.
  EXPECT_EQ(pictures(report, 1)[0], "1      plotM1.gif");
}

}  // namespace

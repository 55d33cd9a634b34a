// --month run as the program: the month's table, values, data, chart and page, from a small
// station folder with gaps, N/A, NO, a day without files and even and odd counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chart/colours.h"
#include "tests/support/browser.h"
#include "tests/support/json_schema.h"
#include "tests/support/needed_program.h"
#include "tests/support/run_program.h"
#include "testsupport/png_reader.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Json = nlohmann::json;

const std::string kArchive = "fc/previous_M3000F2_plots/";

// The measurement file of February 2010 at `day` (1 to 28), `hour`:`minute`, whose fifth line
// holds `field` in characters 16 to 20; `lines` lines in all.
void measure(const TempDir& station, int day, int hour, int minute, const std::string& field,
             int lines = 5) {
  char name[64];
  std::snprintf(name, sizeof name, "data/RM041_2010%03d%02d%02d00.TXT", 31 + day, hour, minute);
  const std::string all_lines[] = {"Rome  ", "2010", "x", "x", "M(3000)F2      " + field};
  std::string content;
  for (int k = 0; k < lines; ++k) content += all_lines[k] + "\n";
  station.write(name, content);
}

// February 2010 at a family 4 station: at 00 UT three values (an odd count), at 01 two (an
// even count whose mean ends in .5), at 02 an N/A, a NO, a value and a file without a fifth
// line, at 03 only a minute that is not 00, at 12 four values, at 23 one, and most days
// without files; the forecast of the month covers hours 0 to 9.
void make_february(const TempDir& station) {
  make_station_folder(station);
  station.write("fc/022010.txt", "\n\n 2.85 2.86 2.89 2.91 2.94 2.96 2.97 3.00 3.02 3.06\n");
  measure(station, 1, 0, 0, " 2.95");
  measure(station, 2, 0, 0, " 3.00");
  measure(station, 3, 0, 0, " 2.90");
  measure(station, 1, 1, 0, " 3.01");
  measure(station, 2, 1, 0, " 2.90");
  measure(station, 1, 2, 0, "  N/A");
  measure(station, 2, 2, 0, "   NO");
  measure(station, 3, 2, 0, " 2.80");
  measure(station, 4, 2, 0, " 2.99", 4);
  measure(station, 5, 3, 15, " 2.99");
  measure(station, 1, 12, 0, " 2.90");
  measure(station, 2, 12, 0, " 2.92");
  measure(station, 3, 12, 0, " 2.94");
  measure(station, 4, 12, 0, " 2.97");
  measure(station, 28, 23, 0, " 3.33");
}

// A row of the table: `text`, its label and fields, with blanks to the 65 columns of a row.
std::string row(const std::string& text) {
  return text + std::string(65 - text.size(), ' ') + "\n";
}

// The table's rows of the days from `first` to `last`, without a value in the block.
std::string blank_days(int first, int last) {
  std::string rows;
  for (int day = first; day <= last; ++day) {
    char label[8];
    std::snprintf(label, sizeof label, "%3d", day);
    rows += row(label);
  }
  return rows;
}

const std::string kExpectedTable =
    "Rome\n"
    "Month 2010-02   Characteristic M(3000)F2   Unit 0.01   Time UT\n"
    "\n" +
    row(" UT     00   01   02   03   04   05   06   07   08   09   10   11") +
    row("  1    295  301") + row("  2    300  290") + row("  3    290       280") +
    blank_days(4, 28) + row("CNT      3    2    1    0    0    0    0    0    0    0    0    0") +
    row("MED    295  296  280") + row("UQ     300  301") + row("LQ     290  290") +
    row("FC     285  286  289  291  294  296  297  300  302  306") + "\n" +
    row(" UT     12   13   14   15   16   17   18   19   20   21   22   23") + row("  1    290") +
    row("  2    292") + row("  3    294") + row("  4    297") + blank_days(5, 27) +
    row(" 28" + std::string(59, ' ') + "333") +
    row("CNT      4    0    0    0    0    0    0    0    0    0    0    1") +
    row("MED    293" + std::string(52, ' ') + "333") + row("UQ     296") + row("LQ     291") +
    row("FC");

class Month : public ::testing::Test {
 protected:
  Month() { make_february(station); }
  TempDir station;
};

TEST_F(Month, WritesTheExactTableValuesAndDataOfTheMonthAndNothingElse) {
  const Outcome outcome = run_program(station, "--month 2010-02");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "");
  // The month's five files, and the archive's record of its station, which the run adopts.
  EXPECT_EQ(station.list(kArchive), (Names{".station", "201002.csv", "201002.html", "201002.json",
                                           "201002.svg", "201002.txt"}));
  EXPECT_EQ(station.list("www"), Names{});

  const std::string table = station.read(kArchive + "201002.txt");
  EXPECT_EQ(table, kExpectedTable);
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;

  const std::string csv = station.read(kArchive + "201002.csv");
  EXPECT_TRUE(csv.starts_with(
      "date,hour,value\n2010-02-01,0,2.95\n2010-02-01,1,3.01\n2010-02-01,2,\n2010-02-01,3,\n"));
  for (const char* row :
       {"\n2010-02-01,2,\n", "\n2010-02-02,1,2.90\n", "\n2010-02-04,2,\n", "\n2010-02-05,3,\n",
        "\n2010-02-04,12,2.97\n", "\n2010-02-28,23,3.33\n"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 28 * 24);

  const Json data = Json::parse(station.read(kArchive + "201002.json"));
  EXPECT_EQ(data["month"], "2010-02");
  EXPECT_EQ(data["characteristic"], "M(3000)F2");
  EXPECT_EQ(data["time_scale"], "UT");
  EXPECT_EQ(data["station"], "Rome");
  ASSERT_EQ(data["days"].size(), 28u);
  EXPECT_EQ(data["days"][0]["date"], "2010-02-01");
  EXPECT_EQ(data["days"][0]["values"][0], 2.95);
  EXPECT_TRUE(data["days"][0]["values"][2].is_null());  // N/A
  EXPECT_TRUE(data["days"][1]["values"][2].is_null());  // NO
  EXPECT_EQ(data["days"][27]["values"][23], 3.33);
  EXPECT_EQ(data["count"][0], 3);
  EXPECT_EQ(data["count"][3], 0);
  EXPECT_EQ(data["median"][1], 2.96);
  EXPECT_TRUE(data["median"][3].is_null());
  EXPECT_EQ(data["upper_quartile"][12], 2.96);
  EXPECT_EQ(data["lower_quartile"][12], 2.91);
  EXPECT_TRUE(data["lower_quartile"][2].is_null());  // one value: no quartiles
  EXPECT_EQ(data["forecast"][9], 3.06);
  EXPECT_TRUE(data["forecast"][10].is_null());

  KURVO_NEEDS_PROGRAM("jsonschema");
  EXPECT_EQ(month_schema_errors({station / (kArchive + "201002.json")}), "");
  // The schema holds a document to its fields: one without its time scale, with a count
  // below 0 and a day of 23 hours does not pass.
  Json wrong = data;
  wrong.erase("time_scale");
  wrong["count"][0] = -1;
  wrong["days"][0]["values"].erase(23);
  station.write("wrong.json", wrong.dump());
  const std::string errors = month_schema_errors({station / "wrong.json"});
  for (const char* error : {"wrong.json: /: 'time_scale' is a required property",
                            "wrong.json: /count/0: ", "wrong.json: /days/0/values: "}) {
    EXPECT_NE(errors.find(error), std::string::npos) << error << "\n" << errors;
  }
}

TEST_F(Month, WithoutAMonthWritesTheMonthOfYesterdayUT) {
  const Outcome outcome = run_program(station.path(), "--month", at_time("2010-03-01 00:10:00"));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(station.read(kArchive + "201002.txt"), kExpectedTable);
}

TEST_F(Month, AMonthWithoutMeasurementsOrForecastHasEmptyRowsAndCountsOfZero) {
  const Outcome outcome = run_program(station, "--month 2010-04 2010-05");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // One warning for each month without its forecast file, naming it.
  EXPECT_NE(outcome.err.find("warning: cannot read forecast file fc/042010.txt: "),
            std::string::npos)
      << outcome.err;
  EXPECT_NE(outcome.err.find("month 2010-05 has no forecast"), std::string::npos) << outcome.err;
  const std::string table = station.read(kArchive + "201004.txt");
  EXPECT_NE(table.find(blank_days(30, 30) +
                       row("CNT      0    0    0    0    0    0    0    0    0    0    0    0") +
                       row("MED") + row("UQ") + row("LQ") + row("FC") + "\n"),
            std::string::npos)
      << table;
  const Json data = Json::parse(station.read(kArchive + "201005.json"));
  ASSERT_EQ(data["days"].size(), 31u);
  EXPECT_EQ(data["count"], Json(std::vector<int>(24, 0)));
  EXPECT_EQ(data["forecast"], Json(std::vector<std::nullptr_t>(24, nullptr)));
  const std::string page = station.read(kArchive + "201005.html");
  EXPECT_NE(page.find("No forecast for May 2010"), std::string::npos);
  // The range's pages link each other.
  EXPECT_NE(station.read(kArchive + "201004.html").find("href=\"201005.html\""), std::string::npos);
  EXPECT_NE(page.find("href=\"201004.html\""), std::string::npos);
  KURVO_NEEDS_PROGRAM("jsonschema");
  EXPECT_EQ(month_schema_errors(
                {station / (kArchive + "201004.json"), station / (kArchive + "201005.json")}),
            "");
}

TEST_F(Month, AnUnrecognisedStationIsWarnedAboutAndGivesNoValues) {
  station.write("data/RM041_2010032000000.TXT", "Unknown station\n");
  const Outcome outcome = run_program(station, "--month 2010-02");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.err.find("warning: station not recognised: no known station name begins the "
                             "first line of data/RM041_2010032000000.TXT"),
            std::string::npos)
      << outcome.err;
  const Json data = Json::parse(station.read(kArchive + "201002.json"));
  EXPECT_TRUE(data["station"].is_null());
  EXPECT_EQ(data["count"], Json(std::vector<int>(24, 0)));
  EXPECT_EQ(station.read(kArchive + "201002.txt").substr(0, 23), "station not recognised\n");
  KURVO_NEEDS_PROGRAM("jsonschema");
  EXPECT_EQ(month_schema_errors({station / (kArchive + "201002.json")}), "");
}

TEST_F(Month, BadInputIsAUsageErrorAndWritesNothing) {
  for (const char* arguments :
       {"--month 2010-2", "--month 2010-13", "--month 1899-12", "--month 2010-02-01", "--month x",
        "--month 2010-03 2010-02", "--month 2010-02 --date 2010-02-03",
        "--archive 2010-02-01 2010-02-02 --month", "--check --month 2010-02",
        "--month 2010-01 2010-02 2010-03"}) {
    const Outcome outcome = run_program(station, arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_NE(outcome.err.find("\nTry 'kurvo_M3000F2 --help' for more information.\n"),
              std::string::npos)
        << arguments << ": " << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 2) << outcome.err;
  }
  EXPECT_EQ(station.list(kArchive), Names{});
  EXPECT_EQ(run_program(station, "--month 2010-03 2010-02").err,
            "kurvo_M3000F2: invalid range for --month: FROM '2010-03' is after TO '2010-02'\n"
            "Try 'kurvo_M3000F2 --help' for more information.\n");
  EXPECT_EQ(run_program(station, "--month 2010-13").err,
            "kurvo_M3000F2: invalid month '2010-13' for --month (expected YYYY-MM, from 1900-01 "
            "on)\nTry 'kurvo_M3000F2 --help' for more information.\n");
}

// A run with --page archives the days; the month's page then links those of its month, the
// neighbour's page is written again to link the new month, and the archive page links both
// months' pages from their headings.
TEST_F(Month, PagesLinkTheMonthsDailyChartsAndTheirNeighbours) {
  ASSERT_EQ(run_program(station, "--month 2010-01").status, 0);
  ASSERT_EQ(run_program(station, "--date 2010-02-02 --svg").status, 0);
  ASSERT_EQ(run_program(station, "--month 2010-02").status, 0);
  ASSERT_EQ(run_program(station, "--date 2010-02-02 --svg --page").status, 0);

  const std::string february = station.read(kArchive + "201002.html");
  for (const char* link :
       {"href=\"2010032.gif\">1 February 2010, GIF<", "href=\"2010033.svg\">2 February 2010, SVG<",
        "href=\"201001.html\">Previous month: January 2010<", "href=\"201002.txt\"",
        "href=\"201002.csv\"", "href=\"201002.json\"", "src=\"201002.svg\"",
        "href=\"index.html\""}) {
    EXPECT_NE(february.find(link), std::string::npos) << link;
  }
  EXPECT_EQ(february.find("2010031.gif"), std::string::npos);  // a day of January
  EXPECT_NE(station.read(kArchive + "201001.html")
                .find("href=\"201002.html\">Next month: February 2010<"),
            std::string::npos);
  const std::string archive_page = station.read(kArchive + "index.html");
  for (const char* link :
       {"<a href=\"201002.html\">February 2010, the month's table and page</a>",
        "<a href=\"201001.html\">January 2010, the month's table and page</a>"}) {
    EXPECT_NE(archive_page.find(link), std::string::npos) << link;
  }
}

// The page in headless Chromium, on a desktop and on a phone in dark mode: nothing wider
// than the window (the table scrolls within its box), the chart loaded, and every link and
// picture resolving to a file.
TEST_F(Month, ThePageFitsBothWidthsAndEveryLinkResolves) {
  ASSERT_EQ(run_program(station, "--month 2010-01").status, 0);
  ASSERT_EQ(run_program(station, "--date 2010-02-02 --svg --page").status, 0);
  ASSERT_EQ(run_program(station, "--month 2010-02").status, 0);
  KURVO_NEEDS_PROGRAM("chromium");
  const std::string page = station / (kArchive + "201002.html");
  std::istringstream addresses(browser_evaluate(
      page,
      "[...document.querySelectorAll('a[href],img[src]')].map(e => e.href || e.src)"
      ".join(' ')"));
  int links = 0;
  std::string all;
  for (std::string address; addresses >> address; ++links) {
    ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
    EXPECT_TRUE(fs::is_regular_file(address.substr(7))) << address;
    all += " " + address.substr(address.rfind('/') + 1);
  }
  // The previous month, the archive page, the chart, four files of the month, and the GIF and
  // SVG of the two days of February the archive holds.
  EXPECT_EQ(links, 1 + 1 + 1 + 4 + 4) << all;

  for (const BrowserView view : {BrowserView{1000, 1700, false}, BrowserView{360, 2800, true}}) {
    const std::string layout =
        browser_evaluate(page,
                         "[document.documentElement.scrollWidth, innerWidth, "
                         "document.querySelector('img').naturalWidth].join(',')",
                         view);
    int page_width = 0, window_width = 0, picture_width = 0;
    ASSERT_EQ(std::sscanf(layout.c_str(), "%d,%d,%d", &page_width, &window_width, &picture_width),
              3)
        << layout;
    EXPECT_EQ(window_width, view.width);
    EXPECT_LE(page_width, window_width) << view.width;
    EXPECT_EQ(picture_width, 286);  // the SVG loaded
  }
}

// The month's page, with and without a forecast, meets WCAG 2.1 levels A and AA as axe-core
// checks it, light and dark, on a desktop and on a phone.
TEST_F(Month, ThePagePassesAxeCoreChecksOfWcag21LevelAA) {
  ASSERT_EQ(run_program(station, "--month 2010-01 2010-02").status, 0);
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("axe-core");
  for (const char* page : {"201001.html", "201002.html"}) {
    for (const BrowserView view : {BrowserView{1000, 1700, false}, BrowserView{1000, 1700, true},
                                   BrowserView{360, 2800, false}, BrowserView{360, 2800, true}}) {
      EXPECT_EQ(wcag_violations(station / (kArchive + page), view), Names{})
          << page << " at " << view.width << (view.dark ? ", dark" : ", light");
    }
  }
}

// The chart rendered by a program that did not write it: the quartile band between the
// quartiles, the medians in light red, the forecast in white, each in its class.
TEST_F(Month, TheChartRendersTheBandTheMediansAndTheForecast) {
  ASSERT_EQ(run_program(station, "--month 2010-02").status, 0);
  const std::string svg = station.read(kArchive + "201002.svg");
  for (const char* part :
       {"<title>M(3000)F2, Rome, February 2010</title>",
        "<desc>Hourly medians of M(3000)F2 in February 2010 (UT): 5 of 24 "
        "hours have a median",
        "<g class=\"quartiles\">", "<g class=\"forecast\">", "<g class=\"median\">"}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
  KURVO_NEEDS_PROGRAM("rsvg-convert");
  const std::string png = station / "month.png";
  ASSERT_EQ(std::system(("rsvg-convert --width 286 --height 231 --output '" + png + "' '" +
                         (station / (kArchive + "201002.svg")) + "'")
                            .c_str()),
            0);
  const DecodedPng rendered = read_png(png);
  ASSERT_EQ(rendered.width, 286);
  const auto band = [](Colour c) {
    return blue_of(c) >= 120 && red_of(c) < 90 && green_of(c) >= 50 && green_of(c) < 120;
  };
  const auto red = [](Colour c) { return red_of(c) >= 200 && green_of(c) < 80; };
  const auto white = [](Colour c) { return red_of(c) >= 200 && green_of(c) >= 200; };
  // Hours 0 and 1 (columns 35 and 45): between them, above and below the medians' line (row
  // 153), the band from the upper to the lower quartiles (rows 149 to 158); at hour 1 the
  // median's dot (row 153) in light red over it, and the forecast's (row 161) white below.
  EXPECT_TRUE(band(rendered.at(40, 151))) << std::hex << rendered.at(40, 151);
  EXPECT_TRUE(band(rendered.at(40, 157))) << std::hex << rendered.at(40, 157);
  EXPECT_TRUE(red(rendered.at(45, 153))) << std::hex << rendered.at(45, 153);
  EXPECT_TRUE(white(rendered.at(45, 161))) << std::hex << rendered.at(45, 161);
  EXPECT_FALSE(band(rendered.at(40, 145)));
  // The median of 23:00 (3.33) alone, at column 265, row 121; no band at 13:00.
  EXPECT_TRUE(red(rendered.at(265, 121))) << std::hex << rendered.at(265, 121);
  EXPECT_FALSE(band(rendered.at(165, 155)));
}

}  // namespace

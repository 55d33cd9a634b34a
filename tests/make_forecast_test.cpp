// --make-forecast as the operator runs it: the month's file made from the maps, read back by a
// run that draws it, and every way the program refuses to write one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "testsupport/coefficient_file.h"
#include "testsupport/gif_reader.h"
#include "testsupport/temp_dir.h"

namespace {

// Shared start of every maps run. It ends in a space and leaves out --r12, so each test appends
// its own sunspot number, and the refusal tests reuse it unchanged.
constexpr const char* kMaps =
    "--make-forecast 2026-08 --from maps --coefficients maps --lat 41.9 --lon 12.5 --dip 57.6 ";
// The tail of every refusal message on stderr, appended after the reason.
constexpr const char* kNothingWritten = "; no forecast is written\n";

// A map of M(3000)F2 = constant + amplitude · cos T, T = 15°·h − 180°, in both sets.
M3000F2Map cosine_map(double constant, double amplitude) {
  M3000F2Map map;
  // Every sunspot set gets the same two coefficients. The tests then compute the expected values
  // from cosine_at alone, whatever --r12 they pass.
  for (int set = 0; set < kSunspotSets; ++set) {
    map.coefficient(0, 0, set) = constant;
    map.coefficient(2, 0, set) = amplitude;
  }
  return map;
}

double cosine_at(int hour, double constant, double amplitude) {
  // T is turned into radians before the cosine. Hour 0 gives T = −180°, so cos T = −1 and 3.0 −
  // 0.3 = 2.70. Hour 12 gives T = 0, so the value is 3.30.
  return constant + amplitude * std::cos((15.0 * hour - 180) * std::numbers::pi / 180);
}

// A station with August's coefficient file in maps/.
void make_station(const TempDir& station, const std::string& coefficients) {
  make_station_folder(station);
  station.make_folder("maps");
  // The file is written even when `coefficients` is empty. The "missing" case removes it
  // afterwards.
  station.write("maps/ccir18.asc", coefficients);
}

// The rows of the white pixels in column `column`, averaged; -1 for none.
double white_row(const DecodedGif& picture, int column) {
  const Colour white = RGB(255, 255, 255);
  double sum = 0;
  int count = 0;
  // Averaging the rows of every white pixel gives the middle of the drawn line where it is several
  // pixels thick. A column with no white returns -1, which fails EXPECT_NEAR instead of matching.
  for (int row = 0; row < picture.height; ++row) {
    if (picture.at(column, row) == white) {
      sum += row;
      ++count;
    }
  }
  return count == 0 ? -1 : sum / count;
}

std::vector<std::string> names_in(const TempDir& station, const std::string& folder) {
  std::vector<std::string> names;
  // Only file names, from the folder itself and not its subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(station / folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(MakeForecast, TheMapsCurveIsWrittenAndARunDrawsItWhereItsValuesSay) {
  TempDir station;
  make_station(station, coefficient_file(cosine_map(3.0, 0.3)));
  // A successful making run is silent: status 0 and nothing on stdout or stderr.
  const Outcome made = run_program(station, std::string(kMaps) + "--r12 80");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");
  EXPECT_EQ(made.out, "");

  std::string hours;
  std::string values;
  // Builds the expected two data lines: hours right-aligned in fields of five ("    0"), values as
  // a blank and two decimals (" 2.70").
  for (int hour = 0; hour < 24; ++hour) {
    char field[16];
    std::snprintf(field, sizeof field, "%5d", hour);
    hours += field;
    std::snprintf(field, sizeof field, " %.2f", cosine_at(hour, 3.0, 0.3));
    values += field;
  }
  EXPECT_EQ(station.read("fc/082026.txt"),
            "M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2 from the ITU-R P.1239 maps, R12 "
            "80 (56 on the maps' scale), 41.90 N 12.50 E, dip 57.6\n" +
                hours + "\n" + values + "\n");
  // A hand check of the formula: hours 0, 1 and 2 give 3 − 0.3, 3 − 0.3·0.966 and 3 − 0.3·0.866,
  // that is 2.70, 2.71 and 2.74. Each field is five characters, so three fields fill fifteen.
  EXPECT_EQ(values.substr(0, 15), " 2.70 2.71 2.74");
  // The forecast folder holds only the new file and the archive folder, so the making run leaves
  // nothing else behind.
  EXPECT_EQ(names_in(station, "fc"),
            (std::vector<std::string>{"082026.txt", "previous_M3000F2_plots"}))
      << "nothing but the file is left in the forecast folder";

  // Hour h is drawn at x = 10h, column 10h + 35; a value v at y = v·100, 271 units over the
  // 231 rows from y = 475 at the top.
  station.write("fc/072026.txt", "Station forecast\nhours\n" + values + "\n");
  const Outcome run =
      run_program(station, "--date 2026-08-05 --json --svg --page --metrics run.prom");
  ASSERT_EQ(run.status, 0) << run.err;
  const DecodedGif chart = read_gif(station / "www/plotM6.gif");
  for (int hour = 0; hour < 24; ++hour) {
    // The file holds hundredths, so the value is rounded before it is scaled. At hour 0, 2.70
    // gives y = 270 and row (475 − 270)·231/271 ≈ 174.7, within one row of the line's middle.
    const double value = std::round(cosine_at(hour, 3.0, 0.3) * 100);
    // Column 35 + 10h: hour 0 is column 35 and hour 23 is column 265.
    EXPECT_NEAR(white_row(chart, 35 + 10 * hour), (475 - value) * 231 / 271, 1.0)
        << "hour " << hour;
  }

  // Readers are told which curves are stand-ins: chart 1 (31 July) is the station's own.
  EXPECT_NE(station.read("www/plotM1.json").find("\"forecast_source\": \"station\""),
            std::string::npos);
  EXPECT_NE(station.read("www/plotM6.json").find("\"forecast_source\": \"maps\""),
            std::string::npos);
  const std::string stand_in = "a stand-in made by kurvo_M3000F2 from the ITU-R P.1239 maps";
  EXPECT_NE(station.read("www/plotM6.svg").find("The forecast curve is " + stand_in + "."),
            std::string::npos);
  // The SVG of the July chart must carry none of the maps wording.
  EXPECT_EQ(station.read("www/plotM1.svg").find(stand_in), std::string::npos);
  EXPECT_NE(station.read("www/index.html")
                .find("Forecast: the month's hourly forecast; for August 2026 " + stand_in),
            std::string::npos)
      << station.read("www/index.html");
  EXPECT_NE(station.read("www/status.json").find("\"forecast_source\": \"maps\""),
            std::string::npos);
  // The gauge carries the folder and, as the station label, the folder's last path component. Its
  // value of 5 counts the charts drawn from the August file, which is every chart but chart 1.
  EXPECT_NE(
      station.read("run.prom")
          .find("kurvo_m3000f2_forecast_generated{folder=\"" + station.path() + "\",station=\"" +
                std::filesystem::path(station.path()).filename().string() + "\"} 5\n"),
      std::string::npos)
      << station.read("run.prom");

  // The month's page says so too, and its own month's (July) is the station's.
  ASSERT_EQ(run_program(station, "--month 2026-07 2026-08").status, 0);
  const std::string words = "is a stand-in made by kurvo_M3000F2 from the ITU-R P.1239 maps.";
  EXPECT_NE(station.read("fc/previous_M3000F2_plots/202608.html")
                .find("The forecast of August 2026 " + words),
            std::string::npos);
  // July's page must not use the maps wording for its own forecast.
  EXPECT_EQ(station.read("fc/previous_M3000F2_plots/202607.html").find(words), std::string::npos);
}

TEST(MakeForecast, ItsOwnFileIsReplacedAndAnyOtherKept) {
  TempDir station;
  make_station(station, coefficient_file(cosine_map(3.0, 0.0)));
  ASSERT_EQ(run_program(station, std::string(kMaps) + "--r12 80").status, 0);
  // A second run with another R12 overwrites the first run's file, because its header shows the
  // program made it. The header then reports R12 250 as 150 on the maps' scale.
  const Outcome again = run_program(station, std::string(kMaps) + "--r12 250");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(station.read("fc/082026.txt")
                  .starts_with("M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2 from the "
                               "ITU-R P.1239 maps, R12 250 (150 on the maps' scale), "))
      << station.read("fc/082026.txt");

  // Each of these is refused: a station file without the header, a header naming another month,
  // one whose text only begins like the program's, and an empty file.
  const std::string others[] = {
      "Station forecast for August\nhours\n 3.00 3.00\n",
      // The mark of another month: a copy the operator put there.
      "M(3000)F2 forecast for 2026-07 made by kurvo_M3000F2 from the ITU-R P.1239 maps\n",
      "M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2s own\n",
      "",
  };
  for (const std::string& other : others) {
    station.write("fc/082026.txt", other);
    const Outcome refused = run_program(station, std::string(kMaps) + "--r12 80");
    EXPECT_EQ(refused.status, 1) << other;
    EXPECT_EQ(refused.err,
              "kurvo_M3000F2: forecast file fc/082026.txt was not made by kurvo_M3000F2; it is "
              "left as it is" +
                  std::string(kNothingWritten))
        << other;
    // A refused run leaves the existing file exactly as it was.
    EXPECT_EQ(station.read("fc/082026.txt"), other);
  }
  std::filesystem::remove(station / "fc/082026.txt");
  // A folder where the file should be fails to read. The error carries the system's reason, and
  // the run exits 1 as for the other refusals.
  station.make_folder("fc/082026.txt");
  const Outcome folder = run_program(station, std::string(kMaps) + "--r12 80");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err,
            "kurvo_M3000F2: cannot read forecast file fc/082026.txt: Is a directory; it is "
            "left as it is" +
                std::string(kNothingWritten));
}

TEST(MakeForecast, ABadMapOrAValueOutOfRangeWritesNothing) {
  // One number fewer than a full map. The message gives the count read and the count needed.
  std::vector<double> short_file(kCoefficientNumbers - 1, 0.5);
  // At hour 0, T = −180° and sin T = 0, so the value is 0.1. At hour 1, sin(−165°) ≈ −0.259, so
  // the value is 0.1 − 0.129 ≈ −0.03. The message names 01 UT, the earliest hour below zero.
  M3000F2Map dipping;  // 0.1 + 0.5 sin T: below zero from 01 UT
  dipping.coefficient(0, 0, 0) = dipping.coefficient(0, 0, 1) = 0.1;
  dipping.coefficient(1, 0, 0) = dipping.coefficient(1, 0, 1) = 0.5;
  const struct {
    const char* label;
    std::string coefficients;  // "" for no file
    std::string err;
  } cases[] = {
      {"missing", "", "cannot read coefficient file maps/ccir18.asc: No such file or directory"},
      {"short", fortran_records(short_file),
       "coefficient file maps/ccir18.asc is no map of M(3000)F2: holds 2857 numbers, not 2858"},
      {"not numbers", std::string(200, 'x') + "\n",
       "coefficient file maps/ccir18.asc is no map of M(3000)F2: line 1, columns 2 to 16: "
       "'xxxxxxxxxxxxxxx' is no number"},
      {"too high", coefficient_file(cosine_map(9.0, 1.0)),
       "the forecast for 12 UT would be 10.00, outside 0.00 to 9.99, which its field cannot "
       "hold"},
      {"below zero", coefficient_file(dipping),
       "the forecast for 01 UT would be -0.03, outside 0.00 to 9.99, which its field cannot "
       "hold"},
  };
  for (const auto& c : cases) {
    TempDir station;
    make_station(station, c.coefficients);
    // An empty `coefficients` means no file, so the empty file make_station wrote is removed here.
    if (c.coefficients.empty()) std::filesystem::remove(station / "maps/ccir18.asc");
    const Outcome run = run_program(station, std::string(kMaps) + "--r12 80");
    EXPECT_EQ(run.status, 1) << c.label;
    EXPECT_EQ(run.err, "kurvo_M3000F2: " + c.err + kNothingWritten) << c.label;
    // Whatever the failure, only the archive folder remains in fc/: no partial or temporary file.
    EXPECT_EQ(names_in(station, "fc"), std::vector<std::string>{"previous_M3000F2_plots"})
        << c.label;
  }
}

// The measurement file of minute 00 of `hour` on day `day` of July 2026 at a Rome station.
void write_july_value(const TempDir& station, int day, int hour, const std::string& field) {
  char name[64];
  // The name takes the day of the year. July 1 of 2026 is day 182, the 181 days of January to June
  // plus one. Day 1 at hour 12 is therefore RM041_202618212 followed by 0000.
  std::snprintf(name, sizeof name, "data/RM041_2026%03d%02d0000.TXT", 181 + day, hour);
  // The label "M(3000)F2" padded to 15 characters puts the field from character 16 of the fifth
  // line.
  station.write(name, "Rome (test)\n2026-07\n\n\nM(3000)F2      " + field + "\n");
}

// Five days of July 2026: day d at hour h holds 2.50 + 0.02 h + 0.01 d, so the median is day
// 3's; no file at 3, 4, 5, 23 and 0 h, and "N/A" at 10 h.
void write_july(const TempDir& station, int last_hour = 22) {
  for (int day = 1; day <= 5; ++day) {
    for (int hour = 1; hour <= last_hour; ++hour) {
      if (hour >= 3 && hour <= 5) continue;
      char field[16];
      // Day 3 at hour 6 gives (250 + 12 + 3)/100 = 2.65. The five days differ only by 0.01 d, so
      // the median of each hour is day 3's, 2.53 + 0.02 h.
      std::snprintf(field, sizeof field, "%5.2f", (250 + 2 * hour + day) / 100.0);
      write_july_value(station, day, hour, hour == 10 ? "  N/A" : field);
    }
  }
}

TEST(MakeForecast, TheMediansOfTheMonthBeforeWithTheirGapsInterpolated) {
  TempDir station;
  make_station_folder(station);
  write_july(station);
  const Outcome made = run_program(station, "--make-forecast 2026-08 --from median");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");
  std::string expected;
  for (int hour = 0; hour < 24; ++hour) {
    // On the line 253 + 2h, but 23 and 0 h lie on the line from 22 h (2.97) to 1 h (2.55).
    const int value = hour == 23 ? 283 : hour == 0 ? 269 : 253 + 2 * hour;
    char field[16];
    // Splits hundredths into whole and fraction: 269 becomes " 2.69".
    std::snprintf(field, sizeof field, " %d.%02d", value / 100, value % 100);
    expected += field;
  }
  const std::string text = station.read("fc/082026.txt");
  EXPECT_TRUE(
      text.starts_with("M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2 from the "
                       "hourly medians of 2026-07 (5 days)\n    0    1    2"))
      << text;
  // Takes the text after the second-to-last newline, which is the line of values.
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), expected + "\n");

  // Eleven hours with a median (1, 2, 6 to 9, 11 to 15) are too few.
  TempDir sparse;
  make_station_folder(sparse);
  // With hours only up to 15: hours 1 and 2, 6 to 9 and 11 to 15 make 2 + 4 + 5 = 11 hours with a
  // median.
  write_july(sparse, 15);
  const Outcome few = run_program(sparse, "--make-forecast 2026-08 --from median");
  EXPECT_EQ(few.status, 1);
  EXPECT_EQ(few.err,
            "kurvo_M3000F2: the hourly values of 2026-07 give a median at 11 hours, fewer than "
            "12; no forecast is written\n");
  EXPECT_FALSE(sparse.exists("fc/082026.txt"));
}

// Next month's file, as the month's daily unit asks for it: made on the month's last three days
// (UT) while none is there, and nothing written, with success, on other days or over any file.
TEST(MakeForecast, NextMonthIfMissingOnTheMonthsLastThreeDays) {
  TempDir station;
  make_station_folder(station);
  write_july(station);
  const std::string next = "--make-forecast next-if-missing --from median";

  // One second before 29 July, the first of July's last three days, the run does nothing. It is
  // silent and exits 0.
  const Outcome early = run_program(station.path(), next, at_time("2026-07-28 23:59:59"));
  EXPECT_EQ(early.status, 0) << early.err;
  EXPECT_EQ(early.err + early.out, "");
  EXPECT_FALSE(station.exists("fc/082026.txt"));

  const Outcome due = run_program(station.path(), next, at_time("2026-07-29 00:10:00"));
  ASSERT_EQ(due.status, 0) << due.err;
  EXPECT_EQ(due.err + due.out, "");
  const std::string made = station.read("fc/082026.txt");
  EXPECT_TRUE(
      made.starts_with("M(3000)F2 forecast for 2026-08 made by kurvo_M3000F2 from the "
                       "hourly medians of 2026-07 (5 days)\n"))
      << made;

  // A sixth day would change the medians, but the file made before is kept, as is the
  // station's own.
  write_july_value(station, 6, 12, " 4.00");
  // Once a file is there, next-if-missing keeps it and exits 0, whether the program made it or the
  // station wrote it. In contrast, --make-forecast MONTH refuses a station's file with status 1.
  for (const std::string& there : {made, std::string("Station forecast\nhours\n 3.00\n")}) {
    station.write("fc/082026.txt", there);
    const Outcome kept = run_program(station.path(), next, at_time("2026-07-31 23:59:59"));
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.err + kept.out, "");
    EXPECT_EQ(station.read("fc/082026.txt"), there);
  }

  // From the last days of December, next month is January of the next year, made from
  // December's medians, of which this station has none.
  const Outcome december = run_program(station.path(), next, at_time("2026-12-30 12:00:00"));
  EXPECT_EQ(december.status, 1);
  EXPECT_EQ(december.err,
            "kurvo_M3000F2: the hourly values of 2026-12 give a median at 0 hours, fewer than "
            "12; no forecast is written\n");
  EXPECT_FALSE(station.exists("fc/012027.txt"));
}

TEST(MakeForecast, BadOptionsAreUsageErrors) {
  TempDir station;
  make_station(station, coefficient_file(cosine_map(3.0, 0.3)));
  // Leaves out the site options so each case can give its own bad or missing one.
  const std::string maps = "--make-forecast 2026-08 --from maps --coefficients maps ";
  const struct {
    std::string arguments;
    std::string error;
  } cases[] = {
      {"--make-forecast 2026-8 --from maps",
       "invalid month '2026-8' for --make-forecast (expected YYYY-MM, from 1900-01 on, or "
       "next-if-missing)"},
      {"--make-forecast 2026-13 --from maps",
       "invalid month '2026-13' for --make-forecast (expected YYYY-MM, from 1900-01 on, or "
       "next-if-missing)"},
      {"--make-forecast 2026-08 --from guess",
       "invalid source 'guess' for --from (expected 'median' or 'maps')"},
      {"--make-forecast 2026-08",
       "option '--make-forecast' requires '--from median' or '--from maps'"},
      {maps + "--r12 80 --lat 90 --lon 0 --dip 0",
       "invalid number '90' for --lat (expected degrees north, above -90 and below 90)"},
      {maps + "--r12 80 --lat -90 --lon 0 --dip 0",
       "invalid number '-90' for --lat (expected degrees north, above -90 and below 90)"},
      {maps + "--r12 80 --lat 0 --lon 180.5 --dip 0",
       "invalid number '180.5' for --lon (expected degrees east, -180 to 180)"},
      {maps + "--r12 80 --lat 0 --lon 0 --dip -91",
       "invalid number '-91' for --dip (expected degrees, -90 to 90)"},
      {maps + "--r12 -1 --lat 0 --lon 0 --dip 0",
       "invalid number '-1' for --r12 (expected a sunspot number, 0 or more)"},
      {maps + "--r12 nan --lat 0 --lon 0 --dip 0",
       "invalid number 'nan' for --r12 (expected a sunspot number, 0 or more)"},
      {maps + "--r12 80 --lat 1e1 --lon 0 --dip 0",
       "invalid number '1e1' for --lat (expected degrees north, above -90 and below 90)"},
      {maps + "--r12 80 --lat 0 --lon 0", "option '--from maps' requires '--dip'"},
      {"--make-forecast 2026-08 --r12 80",
       "option '--r12' is only for '--make-forecast MONTH --from maps'"},
      {"--make-forecast 2026-08 --from median --dip 50",
       "option '--dip' is only for '--make-forecast MONTH --from maps'"},
      {"--from maps", "option '--from' is only for '--make-forecast'"},
      {maps + "--r12 80 --lat 0 --lon 0 --dip 0 --page",
       "options '--make-forecast' and '--page' cannot be used together"},
      {maps + "--r12 80 --lat 0 --lon 0 --dip 0 --metrics m.prom",
       "options '--make-forecast' and '--metrics' cannot be used together"},
  };
  for (const auto& c : cases) {
    const Outcome run = run_program(station, c.arguments);
    // Every usage error exits 2 and adds the pointer to --help after the message.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err,
              "kurvo_M3000F2: " + c.error + "\nTry 'kurvo_M3000F2 --help' for more information.\n")
        << c.arguments;
  }
  // No usage error wrote a file.
  EXPECT_EQ(names_in(station, "fc"), std::vector<std::string>{"previous_M3000F2_plots"});
}

}  // namespace

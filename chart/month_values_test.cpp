#include "chart/month_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testsupport/memory_file_system.h"

namespace {

using std::chrono::February;
using std::chrono::July;
using std::chrono::year;

// July 2009 at a family 4 station: the forecast in /station/fc/, measurements in
// /station/data/.
class ReadMonth : public ::testing::Test {
 protected:
  ReadMonth() {
    files.files["/station/fc/072009.txt"] = "\n\n 2.85 2.86 2.89\n";
    files.files["/station/data/RM041_2009182000000.TXT"] = "Rome\n";
  }
  // The measurement file of day of year `doy` at `ora`:`minuto` with `field` on line 5.
  void measure(int doy, int ora, const std::string& minuto, const std::string& field,
               int lines = 5) {
    const std::string all_lines[] = {"Rome", "x", "x", "x", "M(3000)F2      " + field};
    std::string content;
    for (int k = 0; k < lines; ++k) content += all_lines[k] + "\n";
    char name[64];
    std::snprintf(name, sizeof name, "RM041_2009%03d%02d%s00.TXT", doy, ora, minuto.c_str());
    files.files[std::string("/station/data/") + name] = content;
  }
  // The month read for the station that the folder's first file names, with only the
  // month's own files in `files.opened`.
  MonthValues read(std::chrono::year_month month = year{2009} / July) {
    const Station station = riconosci_stazione(files, "/station/data/", "RM041_2009182000000.TXT");
    files.opened.clear();
    return read_month(files, {"/station/fc/", "/station/data/", month}, station);
  }

  MemoryFileSystem files;
};

TEST_F(ReadMonth, TakesMinuteZeroOfEachHourAsTheChartReadsIt) {
  measure(182, 0, "00", " 2.95");   // 1 July, 00:00
  measure(182, 0, "15", " 3.10");   // another minute: not the hour's value
  measure(195, 23, "00", " 3.12");  // 14 July, 23:00
  measure(212, 6, "00", " N/A ");   // 31 July
  measure(212, 7, "00", "  NO ");
  measure(212, 8, "00", " 2.90", 4);  // no fifth line
  measure(212, 9, "00", " ab  ");     // no number
  measure(212, 10, "00", " 3.00");
  const MonthValues month = read();
  EXPECT_EQ(month.month, year{2009} / July);
  ASSERT_EQ(month.days.size(), 31u);
  EXPECT_EQ(month.days[0][0], 295);
  EXPECT_EQ(month.days[13][23], 312);
  // 31 July: N/A, NO, no fifth line, no number, and at 11:00 no file.
  for (int ora : {6, 7, 8, 9, 11}) EXPECT_FALSE(month.days[30][ora].has_value()) << ora;
  EXPECT_EQ(month.days[30][10], 300);
  EXPECT_FALSE(month.days[1][0].has_value());  // a day without files
  ASSERT_TRUE(month.forecast.has_value());
  EXPECT_EQ((*month.forecast)[0], 285);
  EXPECT_EQ((*month.forecast)[2], 289);
  EXPECT_FALSE((*month.forecast)[3].has_value());  // past the end of the line
}

TEST_F(ReadMonth, OpensOnlyTheMinuteZeroFilesAndListsNothing) {
  const MonthValues month = read(year{2012} / February);
  EXPECT_EQ(month.days.size(), 29u);
  EXPECT_EQ(files.listings, 0);
  // The forecast and 24 names a day, each the file of minute 00.
  ASSERT_EQ(files.opened.size(), 1u + 29u * 24u);
  EXPECT_EQ(files.opened[0], "/station/fc/022012.txt");
  EXPECT_EQ(files.opened[1], "/station/data/RM041_2012032000000.TXT");
  EXPECT_EQ(files.opened.back(), "/station/data/RM041_2012060230000.TXT");
}

TEST_F(ReadMonth, AnUnrecognisedStationOrAMissingForecastGivesNoValues) {
  measure(182, 0, "00", " 2.95");
  files.files["/station/data/RM041_2009182000000.TXT"] = "Unknown\n";
  files.files.erase("/station/fc/072009.txt");
  const MonthValues month = read();
  ASSERT_EQ(month.days.size(), 31u);
  for (const HourlyValues& day : month.days) {
    for (const auto& value : day) EXPECT_FALSE(value.has_value());
  }
  EXPECT_FALSE(month.forecast.has_value());
  EXPECT_NE(month.forecast_error, "");
}

TEST(MonthKey, IsMonthAndYear) {
  EXPECT_EQ(month_key(year{2009} / July), "072009");
  EXPECT_EQ(month_key(year{1900} / std::chrono::January), "011900");
}

}  // namespace

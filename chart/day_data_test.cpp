/*
 * Tests read_day on chart 3's day through a ChartDay fixture whose `files` map holds each file's
 * text under its path. The constructor writes the July 2009 forecast and one measurement at 10:15;
 * each test adds or removes files, calls `day.read()` and checks the DayData it returns.
 */
#include "chart/day_data.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/chart_day.h"

namespace {

// Chart 3 of a run on 17 July 2009 (14 July, day 195) at a family 4 station.
class ReadDay : public ::testing::Test {
 protected:
  ReadDay() {
    // The value line is the third line and holds ten fields, so hours 0 to 9 get values. For
    // example, " 2.85" reads as units "2" plus decimals "85", giving 285.
    day.files.files["/station/fc/072009.txt"] =
        "\n\n 2.85 2.86 2.89 2.91 2.94 2.96 2.97 3.00 3.02 3.06\n";
    measure("RM041_2009195101500.TXT", 5, " 2.95");
  }
  // A measurement file of `lines` lines whose fifth holds `field` in characters 16 to 20.
  void measure(const std::string& name, int lines, const std::string& field) {
    const std::string all_lines[] = {"Rome  \t ", "2009-07-14", "3", "4",
                                     "M(3000)F2      " + field};
    std::string content;
    for (int k = 0; k < lines; ++k) content += all_lines[k] + "\n";
    day.files.files["/station/data/" + name] = content;
  }

  ChartDay day;
};

TEST_F(ReadDay, HoldsTheDaysTextsTheForecastAndTheMeasurements) {
  measure("RM041_2009195104500.TXT", 4, " 3.00");
  const DayData read = day.read();
  EXPECT_EQ(read.data_grafico, "14/07/2009");
  EXPECT_EQ(read.date, std::chrono::year{2009} / std::chrono::July / 14);
  EXPECT_EQ(read.file_previsioni, "072009");
  EXPECT_EQ(read.forecast_file, "/station/fc/072009.txt");
  ASSERT_TRUE(read.valori_previsione.has_value());
  EXPECT_EQ((*read.valori_previsione)[0], 285);
  EXPECT_EQ((*read.valori_previsione)[9], 306);
  // Field 11 lies past the end of the line, so it reads as no number and gives 0.
  EXPECT_EQ((*read.valori_previsione)[10], 0);  // past the end of the line
  EXPECT_EQ(read.forecast_error, "");
  EXPECT_EQ(read.famiglia_stazione, 4);
  EXPECT_EQ(read.station_name, "Rome");  // trailing blanks and tabs removed
  ASSERT_EQ(read.measurements.size(), 1u);
  EXPECT_EQ(read.measurements[0].ora, 10);
  EXPECT_EQ(read.measurements[0].minuto, 15);
  EXPECT_EQ(read.measurements[0].field.kind, ValueField::Kind::value);
  // " 2.95" gives units "2" (the blank is dropped) and decimals "95", so 295.
  EXPECT_EQ(read.measurements[0].field.value, 295);
  EXPECT_EQ(read.files_without_value, 1);  // the file of 10:45 has four lines
}

TEST_F(ReadDay, AMissingForecastKeepsItsNameAndReasonAndTheMeasurements) {
  day.files.files.erase("/station/fc/072009.txt");
  EXPECT_FALSE(forecast_readable(day.files, "/station/fc/", "072009"));
  const DayData read = day.read();
  EXPECT_EQ(read.forecast_file, "/station/fc/072009.txt");
  EXPECT_FALSE(read.valori_previsione.has_value());
  EXPECT_NE(read.forecast_error, "");
  EXPECT_EQ(read.measurements.size(), 1u);
}

TEST_F(ReadDay, AnUnrecognisedStationHasNoNameAndNoMeasurements) {
  EXPECT_TRUE(forecast_readable(day.files, "/station/fc/", "072009"));
  // With this file present, the test expects the station to go unrecognised.
  day.files.files["/station/data/A.TXT"] = "Unknown station\n";
  const DayData read = day.read();
  EXPECT_EQ(read.famiglia_stazione, 0);
  EXPECT_EQ(read.station_name, "");
  EXPECT_TRUE(read.measurements.empty());
  EXPECT_EQ(read.files_without_value, 0);
  EXPECT_TRUE(read.valori_previsione.has_value());
}

}  // namespace

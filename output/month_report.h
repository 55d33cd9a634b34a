// A month's report: its hourly values and their statistics as the month's table, CSV and JSON.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "chart/hour_statistics.h"
#include "chart/month_values.h"
#include "chart/riconosci_stazione.h"

/// What every product of a month shows.
struct MonthReport {
  /// The station file's first line without trailing blanks; "" when no station is recognised.
  std::string station;
  MonthValues values;
  std::array<HourStatistics, 24> statistics;
};

/// The report of `values`, read for `station`.
MonthReport month_report(MonthValues values, const Station& station);

/// The station as titles name it: its first line, or "station not recognised".
std::string month_station_title(const MonthReport& report);

/// The month as "July 2009".
std::string month_caption(std::chrono::year_month month);

/// The table in the layout of a monthly bulletin: the station's line, a line naming the month,
/// the characteristic, the unit 0.01 and the time scale, then hours 00 to 11 and 12 to 23 in two
/// blocks, each a line of hours, a row per day and the rows CNT, MED, UQ, LQ and FC. A row is a
/// label of 5 characters (a day right-aligned in the first 3) and 12 fields of 5 characters,
/// each a value in hundredths right-aligned or blanks. No line is over 80 columns.
std::string month_table(const MonthReport& report);

/// The values as CSV: "date,hour,value", then a row per day and hour, the value in units
/// ("2.95"), empty where there is none.
std::string month_csv(const MonthReport& report);

/// The values, the statistics and the forecast as one JSON document, in units.
std::string month_json(const MonthReport& report);

/// Hundredths `value` in units, two decimals: 295 is "2.95", -5 is "-0.05".
std::string units_text(int value);

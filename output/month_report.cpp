// A month's report: its hourly values and their statistics as the month's table, CSV and JSON.
#include "output/month_report.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "output/chart_units.h"
#include "platform/dates.h"
#include "platform/text_ops.h"
#include "platform/utf8.h"

namespace {

// Keys stay in the order written, so that the document reads from the month to its figures.
using Json = nlohmann::ordered_json;

// The widest the station's line may be, in characters. The rows themselves are 5 + 12 × 5 = 65
// columns.
constexpr std::size_t kLongestLine = 80;

// A field of the table: 5 columns, the value right-aligned, blanks for none.
std::string field(std::optional<int> value) {
  // `%5d` pads to at least five columns: 295 gives "  295". The 16-byte buffer holds any `int`
  // with its sign.
  char text[16];
  if (!value) return "     ";
  std::snprintf(text, sizeof text, "%5d", *value);
  return text;
}

// `%-5.5s` left-aligns the text and cuts it to exactly five characters. "CNT" gives "CNT  " and "
// UT" gives " UT  ", so the labels line up with `day_label`.
std::string label(const std::string& text) {
  char padded[8];
  std::snprintf(padded, sizeof padded, "%-5.5s", text.c_str());
  return padded;
}

// The day right-aligned in the label's first 3 columns.
std::string day_label(unsigned day) {
  char text[8];
  std::snprintf(text, sizeof text, "%3u  ", day);
  return text;
}

// One line of the table: the label, then the twelve hours from `first_hour`.
template <typename ValueOf>
std::string row(const std::string& row_label, int first_hour, ValueOf value_of) {
  std::string line = row_label;
  for (int ora = first_hour; ora < first_hour + 12; ++ora) {
    line += field(value_of(static_cast<std::size_t>(ora)));
  }
  return line + "\n";
}

// One half of the table, hours 0–11 or 12–23. `%5.2d` pads the hour to two digits inside five
// columns, so 3 gives "   03". Then come the day rows, then CNT, MED, UQ, LQ and FC.
std::string block(const MonthReport& report, int first_hour) {
  std::string text = label(" UT");
  for (int ora = first_hour; ora < first_hour + 12; ++ora) {
    char hour[16];
    std::snprintf(hour, sizeof hour, "%5.2d", ora);
    text += hour;
  }
  text += "\n";
  for (std::size_t day = 0; day < report.values.days.size(); ++day) {
    text += row(day_label(static_cast<unsigned>(day) + 1), first_hour,
                [&](std::size_t ora) { return report.values.days[day][ora]; });
  }
  const auto& statistics = report.statistics;
  text += row(label("CNT"), first_hour,
              [&](std::size_t ora) -> std::optional<int> { return statistics[ora].count; });
  text += row(label("MED"), first_hour, [&](std::size_t ora) { return statistics[ora].median; });
  text +=
      row(label("UQ"), first_hour, [&](std::size_t ora) { return statistics[ora].upper_quartile; });
  text +=
      row(label("LQ"), first_hour, [&](std::size_t ora) { return statistics[ora].lower_quartile; });
  text += row(label("FC"), first_hour, [&](std::size_t ora) -> std::optional<int> {
    if (!report.values.forecast) return std::nullopt;
    return (*report.values.forecast)[ora];
  });
  return text;
}

// The station's line as read, cut to the table's width at a whole character.
std::string station_line(const MonthReport& report) {
  const std::string name = valid_utf8(month_station_title(report));
  std::string line;
  std::size_t columns = 0;
  for_each_character(name, [&](std::string_view character, std::optional<std::uint32_t>) {
    if (columns < kLongestLine) line += character;
    ++columns;
  });
  return line;
}

// A missing value becomes JSON null, and any other is converted from hundredths to units by
// `in_units`.
Json in_units_or_null(std::optional<int> value) {
  if (!value) return nullptr;
  return in_units(static_cast<float>(*value));
}

// Always an array of 24 entries, index 0 being hour 00 UT.
template <typename ValueOf>
Json hours(ValueOf value_of) {
  Json list = Json::array();
  for (std::size_t ora = 0; ora < 24; ++ora) list.push_back(value_of(ora));
  return list;
}

// `day` is a 0-based index, so index 0 gives the month's first day.
std::string iso_day(std::chrono::year_month month, std::size_t day) {
  return format_date(month / std::chrono::day{static_cast<unsigned>(day) + 1});
}

}  // namespace

// The station's line is kept only when `famiglia_stazione` is nonzero. Trailing blanks and tabs
// are trimmed. On a line of nothing but blanks, `find_last_not_of` returns npos, and npos + 1
// wraps to 0, so the whole line is erased and the station reads as not recognised. The statistics
// are computed before `values` is moved into the report.
MonthReport month_report(MonthValues values, const Station& station) {
  MonthReport report;
  if (station.famiglia_stazione != 0) {
    report.station = station.first_line;
    report.station.erase(report.station.find_last_not_of(" \t") + 1);
  }
  report.statistics = month_statistics(values);
  report.values = std::move(values);
  return report;
}

std::string month_station_title(const MonthReport& report) {
  return report.station.empty() ? "station not recognised" : report.station;
}

std::string month_caption(std::chrono::year_month month) {
  return spoken_month(month / std::chrono::day{1});
}

// The sign is written apart from the digits so that values between −99 and −1 keep it. −5 gives
// "-0.05", 295 gives "2.95" and 0 gives "0.00".
std::string units_text(int value) {
  char text[24];
  std::snprintf(text, sizeof text, "%s%d.%02d", value < 0 ? "-" : "", std::abs(value) / 100,
                std::abs(value) % 100);
  return text;
}

// The station line, the heading line and a blank line, then the two halves of the day separated by
// one blank line.
std::string month_table(const MonthReport& report) {
  return station_line(report) + "\n" + "Month " + format_month(report.values.month) +
         "   Characteristic M(3000)F2   Unit 0.01   Time UT\n\n" + block(report, 0) + "\n" +
         block(report, 12);
}

// Every day has 24 rows even where it has no value. For example "…,3," has an empty value field,
// so the row count is always days × 24.
std::string month_csv(const MonthReport& report) {
  std::string text = "date,hour,value\n";
  for (std::size_t day = 0; day < report.values.days.size(); ++day) {
    const std::string date = iso_day(report.values.month, day);
    for (std::size_t ora = 0; ora < 24; ++ora) {
      const std::optional<int>& value = report.values.days[day][ora];
      text += date + "," + std::to_string(ora) + "," + (value ? units_text(*value) : "") + "\n";
    }
  }
  return text;
}

std::string month_json(const MonthReport& report) {
  const auto& statistics = report.statistics;
  const std::optional<HourlyValues>& forecast = report.values.forecast;
  Json days = Json::array();
  for (std::size_t day = 0; day < report.values.days.size(); ++day) {
    const HourlyValues& values = report.values.days[day];
    days.push_back(
        {{"date", iso_day(report.values.month, day)},
         {"values", hours([&](std::size_t ora) { return in_units_or_null(values[ora]); })}});
  }
  const Json document = {
      {"month", format_month(report.values.month)},
      {"characteristic", "M(3000)F2"},
      {"time_scale", "UT"},
      {"station", report.station.empty() ? Json(nullptr) : Json(valid_utf8(report.station))},
      {"days", days},
      {"count", hours([&](std::size_t ora) { return Json(statistics[ora].count); })},
      {"median", hours([&](std::size_t ora) { return in_units_or_null(statistics[ora].median); })},
      {"upper_quartile",
       hours([&](std::size_t ora) { return in_units_or_null(statistics[ora].upper_quartile); })},
      {"lower_quartile",
       hours([&](std::size_t ora) { return in_units_or_null(statistics[ora].lower_quartile); })},
      {"forecast", hours([&](std::size_t ora) {
         return forecast ? in_units_or_null((*forecast)[ora]) : Json(nullptr);
       })},
  };
  // Indent of 2 and no ASCII escaping. With the replace handler, invalid UTF-8 in any string
  // becomes U+FFFD instead of throwing.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The dates and times the program writes and reads as text.
#include "platform/dates.h"

#include <array>
#include <cassert>

#include "platform/text_ops.h"

namespace {

// The range is not checked against the text's size; the caller must make sure that first + count
// does not pass the end.
bool digits_at(const std::string& text, std::size_t first, std::size_t count) {
  for (std::size_t k = first; k < first + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<std::chrono::year_month_day> parse_date(const std::string& text) {
  // The size is checked before any index is read. The digit checks leave only digits for stoi, so
  // signs and spaces are refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits_at(text, 0, 4) ||
      !digits_at(text, 5, 2) || !digits_at(text, 8, 2)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{
      std::chrono::year{std::stoi(text.substr(0, 4))},
      std::chrono::month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
      std::chrono::day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
  // A date with a well-formed shape can still be refused: 2026-02-30 fails ok(), and dates outside
  // kFirstDay to kLastDay are refused as well.
  if (!date.ok() || date < kFirstDay || date > kLastDay) return std::nullopt;
  return date;
}

std::string format_date(std::chrono::year_month_day date) {
  // Each part is zero-padded, so 14 July 2009 is written as 2009-07-14.
  return zero_padded(static_cast<int>(date.year()), 4) + "-" +
         zero_padded(static_cast<unsigned>(date.month()), 2) + "-" +
         zero_padded(static_cast<unsigned>(date.day()), 2);
}

std::string format_month(std::chrono::year_month month) {
  // The first of the month is formatted and cut to its first seven characters, for example
  // 2026-06.
  return format_date(month / std::chrono::day{1}).substr(0, 7);
}

// Days are counted from 1 January, plus one. For example, 14 July 2009 is 181 + 14 = 195.
int day_of_year(std::chrono::sys_days day) {
  const std::chrono::year year = std::chrono::year_month_day{day}.year();
  return static_cast<int>((day - std::chrono::sys_days{year / std::chrono::January / 1}).count()) +
         1;
}

// This is the inverse of day_of_year, and day 366 is accepted only in leap years. For example,
// 2009 and 195 give 1 January plus 194 days, which is 14 July.
std::optional<std::chrono::sys_days> from_day_of_year(std::chrono::year year, int day_of_year) {
  if (!year.ok() || day_of_year < 1 || day_of_year > (year.is_leap() ? 366 : 365)) {
    return std::nullopt;
  }
  return std::chrono::sys_days{year / std::chrono::January / 1} +
         std::chrono::days{day_of_year - 1};
}

std::string clock_time(int hour, int minute) {
  return zero_padded(hour, 2) + ":" + zero_padded(minute, 2);
}

std::string universal_time(std::chrono::sys_seconds time) {
  // floor rounds toward earlier days, so the time of day falls between 0 and 86399 seconds even
  // before 1970; seconds are dropped from the text.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::hh_mm_ss clock{time - day};
  return format_date(std::chrono::year_month_day{day}) + " " +
         clock_time(static_cast<int>(clock.hours().count()),
                    static_cast<int>(clock.minutes().count())) +
         " UT";
}

const char* month_name(unsigned month) {
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // The month is counted from 1, and the index is checked only by the assert.
  assert(month >= 1 && month <= 12);
  return kMonths[month - 1];
}

std::string spoken_date(std::chrono::year_month_day date) {
  assert(date.ok());
  return std::to_string(static_cast<unsigned>(date.day())) + " " + spoken_month(date);
}

std::string spoken_month(std::chrono::year_month_day date) {
  return std::string(month_name(static_cast<unsigned>(date.month()))) + " " +
         std::to_string(static_cast<int>(date.year()));
}

namespace {

std::string counted(int count, const char* singular, const char* plural) {
  // The singular is used only for exactly 1, so zero reads "0 minutes".
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// The larger unit and, when not zero, the next smaller one; the smaller alone when the
// larger is zero.
std::string two_units(int large, const char* large_name, const char* large_names, int small,
                      const char* small_name, const char* small_names) {
  // Examples: 45 minutes gives "45 minutes", 60 gives "1 hour", and 61 gives "1 hour 1 minute".
  if (large == 0) return counted(small, small_name, small_names);
  std::string text = counted(large, large_name, large_names);
  if (small != 0) {
    // In two steps, which GCC 12's Release build does not misread as an overlapping copy.
    text += ' ';
    text += counted(small, small_name, small_names);
  }
  return text;
}

}  // namespace

std::string duration_text(int minutes) {
  // From a day upward only days and hours are given, and leftover minutes are dropped: 1500
  // minutes gives 1 day and 60 / 60 = 1 hour, "1 day 1 hour".
  if (minutes >= 24 * 60) {
    return two_units(minutes / (24 * 60), "day", "days", minutes % (24 * 60) / 60, "hour", "hours");
  }
  return two_units(minutes / 60, "hour", "hours", minutes % 60, "minute", "minutes");
}

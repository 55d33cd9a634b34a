// The dates and times the program writes and reads as text: ISO dates, the day of year, dates
// and months in words, UT times and durations.
#pragma once

#include <chrono>
#include <optional>
#include <string>

/// The first and the last day a chart can show: every day the program reads, draws or names
/// lies between them, both included. The last is the last a four-digit year can name.
inline constexpr std::chrono::year_month_day kFirstDay{std::chrono::year{1900},
                                                       std::chrono::January, std::chrono::day{1}};
inline constexpr std::chrono::year_month_day kLastDay{std::chrono::year{9999},
                                                      std::chrono::December, std::chrono::day{31}};

/// The date written as YYYY-MM-DD, a real day from `kFirstDay` to `kLastDay`; nullopt for any
/// other text.
std::optional<std::chrono::year_month_day> parse_date(const std::string& text);

/// `date` written as YYYY-MM-DD.
std::string format_date(std::chrono::year_month_day date);

/// `month` written as YYYY-MM.
std::string format_month(std::chrono::year_month month);

/// The day of year of `day`, 1 (1 January) to 366.
int day_of_year(std::chrono::sys_days day);

/// The day `day_of_year` (1 to 366) of `year`; nullopt when the year has no such day.
std::optional<std::chrono::sys_days> from_day_of_year(std::chrono::year year, int day_of_year);

/// A time of day as "HH:MM".
std::string clock_time(int hour, int minute);

/// `time` as "YYYY-MM-DD HH:MM UT".
std::string universal_time(std::chrono::sys_seconds time);

/// The English name of `month`, 1 (January) to 12.
const char* month_name(unsigned month);

/// The day as "30 June 2026", which a screen reader speaks as a date.
std::string spoken_date(std::chrono::year_month_day date);

/// The day's month as "June 2026", as the pages caption it.
std::string spoken_month(std::chrono::year_month_day date);

/// A duration of `minutes` in words: "4 hours 15 minutes", "1 hour", "20 minutes"; from a
/// day on, days and hours ("2 days 3 hours"), the minutes left out.
std::string duration_text(int minutes);

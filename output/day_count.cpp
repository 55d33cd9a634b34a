// A day's measurements and forecast counted once.
#include "output/day_count.h"

#include <algorithm>

#include "output/plotted_values.h"

namespace {

// Minute 00 is met last in its hour, so the latest time is found apart from the order.
void keep_latest(const Measurement& misura, std::optional<Measurement>* latest) {
  // The comparison is strict, so of two measurements at the same minute the first one met is kept.
  // An empty slot takes the first measurement it is given.
  if (!*latest || minute_of_day(misura) > minute_of_day(**latest)) *latest = misura;
}

// Each measurement adds to exactly one of the three counters. Only values update newest_value,
// while count_day updates latest for every kind.
void count_kind(const Measurement& misura, DayCount* count) {
  switch (misura.field.kind) {
    case ValueField::Kind::value:
      ++count->values;
      keep_latest(misura, &count->newest_value);
      break;
    case ValueField::Kind::not_available:
      ++count->not_available;
      break;
    case ValueField::Kind::no_value:
      ++count->no_value;
      break;
  }
}

std::optional<std::chrono::sys_seconds> taken_at(const DayData& day,
                                                 const std::optional<Measurement>& misura) {
  if (!misura) return std::nullopt;
  // The day's midnight plus the minute of day, so a value at 13:45 (minute 825) is dated midnight
  // plus 825 minutes.
  return std::chrono::sys_days{day.date} + std::chrono::minutes{minute_of_day(*misura)};
}

}  // namespace

DayCount count_day(const DayData& day) {
  DayCount count;
  count.skipped = day.files_without_value;
  // Files without a fifth line hold no measurement, so they are added back: 94 measurements and 2
  // skipped give 96 files.
  count.files = static_cast<int>(day.measurements.size()) + day.files_without_value;
  for (const Measurement& misura : day.measurements) {
    count_kind(misura, &count);
    keep_latest(misura, &count.latest);
  }
  count.newest_value_time = taken_at(day, count.newest_value);
  if (day.valori_previsione) {
    // A zero entry counts as an hour without a value. With no forecast, the count stays 0.
    count.forecast_values =
        static_cast<int>(std::count_if(day.valori_previsione->begin(), day.valori_previsione->end(),
                                       [](std::int16_t valore) { return valore != 0; }));
  }
  return count;
}

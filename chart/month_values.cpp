// A month read into a value: the minute-00 file of each hour of each day, and the forecast.
#include "chart/month_values.h"

#include <memory>

#include "chart/day_data.h"
#include "platform/dates.h"
#include "platform/text_ops.h"

namespace {

// The value stands on line 5, as for the chart; a file without a fifth line holds none.
std::optional<int> value_of_file(TextFile& file) {
  std::string riga;
  for (int numero = 1; numero <= 5; ++numero) {
    if (!file.ReadLine(&riga)) return std::nullopt;
  }
  return hourly_value(riga);
}

HourlyValues forecast_values(const std::array<std::int16_t, 24>& valori) {
  HourlyValues forecast;
  for (std::size_t ora = 0; ora < valori.size(); ++ora) {
    if (valori[ora] != 0) forecast[ora] = valori[ora];
  }
  return forecast;
}

HourlyValues read_day_values(Folder& folder, const std::string& prefix, const MonthToRead& month,
                             const Station& station, const std::string& giorno_anno) {
  HourlyValues values;
  const std::string key = month_key(month.month);
  for (int ora = 0; ora <= 23; ++ora) {
    const std::string nome =
        nome_file_misura(station, month.cartella_dati, key, giorno_anno, ora, "00");
    const std::unique_ptr<TextFile> file = folder.Open(nome.substr(prefix.size()));
    if (file) values[static_cast<std::size_t>(ora)] = value_of_file(*file);
  }
  return values;
}

}  // namespace

std::string month_key(std::chrono::year_month month) {
  return zero_padded(static_cast<unsigned>(month.month()), 2) +
         zero_padded(static_cast<int>(month.year()), 4);
}

// A field that reads as no number reads as 0 on the chart; no station measures an
// M(3000)F2 of 0, so it counts as no value rather than as a value that would drag the
// month's statistics down.
std::optional<int> hourly_value(const std::string& riga) {
  const ValueField field = read_value_field(riga);
  if (field.kind != ValueField::Kind::value) return std::nullopt;
  const std::optional<std::int16_t> rounded = to_integer(field.value);
  if (!rounded || *rounded == 0) return std::nullopt;
  return *rounded;
}

MonthValues read_month(FileSystem& files, const MonthToRead& month, const Station& station) {
  using std::chrono::sys_days;
  MonthValues values;
  values.month = month.month;
  std::string first_line;
  const std::optional<std::array<std::int16_t, 24>> forecast =
      read_forecast_file(files, forecast_file_of(month.cartella_previsioni, month_key(month.month)),
                         &values.forecast_error, &first_line);
  if (forecast) values.forecast = forecast_values(*forecast);
  values.forecast_source = curve_source(first_line, month.month);
  const unsigned last = static_cast<unsigned>((month.month / std::chrono::last).day());
  values.days.resize(last);
  if (station.famiglia_stazione == 0) return values;
  const std::string prefix = folder_of(month.cartella_dati);
  const std::unique_ptr<Folder> folder = files.OpenFolder(prefix);
  for (unsigned giorno = 1; giorno <= last; ++giorno) {
    const sys_days day{month.month / std::chrono::day{giorno}};
    values.days[giorno - 1] =
        read_day_values(*folder, prefix, month, station, zero_padded(day_of_year(day), 3));
  }
  return values;
}

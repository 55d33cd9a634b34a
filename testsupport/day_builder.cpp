// Days made by hand for the tests of the outputs that read a day's data.
#include "testsupport/day_builder.h"

#include <cstdlib>

Measurement value_at(int ora, int minuto, float chart_units) {
  return {ora, minuto, {ValueField::Kind::value, chart_units}};
}

// The value is 0; only the kind marks the measurement.
Measurement not_available_at(int ora, int minuto) {
  return {ora, minuto, {ValueField::Kind::not_available, 0}};
}

Measurement no_value_at(int ora, int minuto) {
  return {ora, minuto, {ValueField::Kind::no_value, 0}};
}

std::array<std::int16_t, 24> sample_forecast() {
  std::array<std::int16_t, 24> values;
  values.fill(300);
  // Two hours off the flat 300 give the forecast a low at hour 3 and a high at hour 14.
  values[3] = 284;
  values[14] = 324;
  return values;
}

DayData sample_day() {
  DayData giorno;
  giorno.data_grafico = "30/06/2026";
  giorno.date = std::chrono::year{2026} / std::chrono::June / 30;
  giorno.file_previsioni = "062026";
  giorno.forecast_file = "forecast/062026.txt";
  giorno.valori_previsione = sample_forecast();
  giorno.famiglia_stazione = 4;
  giorno.station_name = "Rome  test station";
  return giorno;
}

DayData quarter_hourly_day() {
  DayData dati;
  dati.data_grafico = "30/06/2026";
  dati.date = std::chrono::year{2026} / std::chrono::June / 30;
  dati.file_previsioni = "062026";
  std::array<std::int16_t, 24> forecast{};
  for (int hour = 0; hour < 24; ++hour) {
    // A peak of 321 at hour 14, falling 3 per hour on either side: hour 0 gives 279 and hour 23
    // gives 294.
    forecast[hour] = static_cast<std::int16_t>(285 + 3 * (12 - std::abs(hour - 14)));
  }
  dati.valori_previsione = forecast;
  dati.famiglia_stazione = 4;
  dati.station_name = "Rome";
  for (int hour = 0; hour < 24; ++hour) {
    // No measurements at all in hours 9 to 12, so the day has a gap.
    if (hour >= 9 && hour <= 12) continue;
    for (int minute = 15; minute <= 60; minute += 15) {
      Measurement misura{hour, minute % 60, {ValueField::Kind::value, 0.0F}};
      // Values from 270 to 359 in a scrambled order: hour 0 at minute 15 gives (1 * 37) % 90 = 37,
      // so 307.
      misura.field.value = static_cast<float>(270 + (hour * 4 + minute / 15) * 37 % 90);
      // The 5:30 measurement keeps its number but is marked N/A.
      if (hour == 5 && minute == 30) misura.field.kind = ValueField::Kind::not_available;
      dati.measurements.push_back(misura);
    }
  }
  return dati;
}

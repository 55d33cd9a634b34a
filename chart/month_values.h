// A month read into a value: the hourly value of each of its days (the measurement of each
// hour's minute 00) and the month's forecast.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/forecast_text.h"
#include "chart/riconosci_stazione.h"
#include "platform/file_system.h"

/// The 24 hourly values of one day, M(3000)F2 times 100, hour 0 first; nullopt where the day
/// has none.
using HourlyValues = std::array<std::optional<int>, 24>;

/// The values of one month.
struct MonthValues {
  std::chrono::year_month month{};
  /// One entry per day of the month, day 1 first.
  std::vector<HourlyValues> days;
  /// The month's forecast, M(3000)F2 times 100, hour 0 first, nullopt for an hour whose field
  /// holds no value; nullopt, with the reason in `forecast_error`, when its file cannot be read.
  std::optional<HourlyValues> forecast;
  std::string forecast_error;
  /// Where the forecast comes from: the station's own file or one the program made.
  CurveSource forecast_source = CurveSource::station;
};

/// Which month to read, and from where.
struct MonthToRead {
  std::string cartella_previsioni;
  std::string cartella_dati;
  std::chrono::year_month month{};
};

/// Reads `month.month`: the forecast file of the month, then, for a recognised `station`, the
/// file of minute 00 of every hour of every day, and no other. The listing that recognised the
/// station is the only one: the files are opened by name, through one lookup of the folder.
MonthValues read_month(FileSystem& files, const MonthToRead& month, const Station& station);

/// The hourly value that a measurement file's fifth line `riga` holds, read as the chart reads
/// it and rounded to hundredths; nullopt for "N/A", "NO" and a field that reads as no number.
std::optional<int> hourly_value(const std::string& riga);

/// The month key MMYYYY that names the forecast and measurement files of `month`.
std::string month_key(std::chrono::year_month month);

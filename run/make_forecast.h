// --make-forecast: a month's forecast file made by the program when the station has none, from
// the station's hourly medians of the month before or from the numerical maps of M(3000)F2.
#pragma once

#include <chrono>
#include <string>

#include "run/forecast_request.h"
#include "run/platform.h"
#include "run/run_outcome.h"

/// The coefficient file of `month` in the folder `coefficients`: "ccirMM.asc", MM the month
/// plus 10.
std::string coefficient_file_of(const std::string& coefficients, std::chrono::month month);

/// How many of a month's last days next month's forecast is due on: the days the reminder that
/// it is missing is raised on.
inline constexpr int kDaysForecastDue = 3;

/// Whether next month's forecast is due on `today`: one of its month's last kDaysForecastDue
/// days.
bool next_forecast_due(std::chrono::sys_days today);

/// Makes the forecast file of `request.month` in the forecast folder, on the skeleton of every
/// mode (settings, the forecast folder's lock, the station recognised), writing it whole or not
/// at all. It never replaces a file the program did not make, nor writes values a field " d.dd"
/// cannot hold; each failure is one error on the diagnostics, and the outcome is then not
/// all written. With `request.next_if_missing` the month is next month of the run's day (UT,
/// the clock's one reading), and nothing is written, all the same a success, before the month's
/// last kDaysForecastDue days or while a forecast file of next month, whoever made it, is there.
RunOutcome make_forecast(const Platform& platform, const std::string& station_folder,
                         ForecastRequest request);

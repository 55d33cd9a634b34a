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

/// Makes the forecast file of `request.month` in the forecast folder, on the skeleton of every
/// mode (settings, the forecast folder's lock, the station recognised), writing it whole or not
/// at all. It never replaces a file the program did not make, nor writes values a field " d.dd"
/// cannot hold; each failure is one error on the diagnostics, and the outcome is then not
/// all written.
RunOutcome make_forecast(const Platform& platform, const std::string& station_folder,
                         const ForecastRequest& request);

// The options of --make-forecast on the command line: read one by one in any order, then
// checked together.
#pragma once

#include <getopt.h>

#include <optional>
#include <string>

#include "run/forecast_request.h"

/// The ids of the options, above those of the other options of the command line.
enum ForecastOptionId : int {
  kMakeForecast = 512,
  kFrom,
  kCoefficients,
  kR12,
  kLatitude,
  kLongitude,
  kDip,
};

/// The month of --make-forecast that stands for next month when its forecast is due and missing.
inline constexpr const char* kNextIfMissing = "next-if-missing";

/// The options, for getopt_long's table.
inline constexpr option kForecastOptions[] = {
    {"make-forecast", required_argument, nullptr, kMakeForecast},
    {"from", required_argument, nullptr, kFrom},
    {"coefficients", required_argument, nullptr, kCoefficients},
    {"r12", required_argument, nullptr, kR12},
    {"lat", required_argument, nullptr, kLatitude},
    {"lon", required_argument, nullptr, kLongitude},
    {"dip", required_argument, nullptr, kDip},
};

/// What the options gave, each when given.
struct ForecastOptions {
  std::optional<std::chrono::year_month> month;
  bool next_if_missing = false;
  std::optional<ForecastSource> source;
  std::optional<std::string> coefficients;
  std::optional<double> r12;
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::optional<double> dip;
};

/// Whether `id` is one of these options.
bool is_forecast_option(int id);

/// Reads the option `id` with its argument `text` into `*given`; false, with the usage error
/// in `*problem`, when the argument is wrong.
bool read_forecast_option(int id, const char* text, ForecastOptions* given, std::string* problem);

/// The request the options make together; nullopt when they ask for no forecast or, with the
/// usage error in `*problem`, when one is missing or out of place.
std::optional<ForecastRequest> forecast_request(const ForecastOptions& given, std::string* problem);

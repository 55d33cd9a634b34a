// The checks of an option's value, and of options that cannot go together. A problem is the
// usage error's words; "" when there is none.
#pragma once

#include <chrono>
#include <string>

#include "run/command_line.h"

/// Reads a month of --month, YYYY-MM, whose days a chart can show. False, with the usage
/// error in `*problem`, when it is not one.
bool read_month_of_option(const char* text, std::chrono::year_month* month, std::string* problem);

/// The options --month cannot go with, as a usage error; "" when there is none.
std::string month_clash(const CommandLine& command_line);

/// Reads the count of --jobs, digits only, 1 to the most drawers. False, with the usage error
/// in `*problem`, when it is not one.
bool read_jobs(const char* text, CommandLine* command_line, std::string* problem);

/// Reads the folder of --new-station, whose last name must stay its units' instance as it
/// stands. False, with the usage error in `*problem`, when it would not.
bool read_new_station(const char* folder, CommandLine* command_line, std::string* problem);

/// Whether --new-station, when given, comes with no option but -C.
bool alone_with_new_station(const CommandLine& command_line);

/// The option of the charts --make-forecast is given with, as a usage error; "" for none.
std::string clash_with_forecast(const CommandLine& command_line);

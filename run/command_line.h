// The command line, read the GNU way: long options in any order, unambiguous abbreviations,
// one line and a hint for a usage error, --help (or -h) and --version on standard output.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "run/forecast_request.h"

/// The days from `from` to `to`, both included; `from` is never after `to`.
struct DayRange {
  std::chrono::year_month_day from;
  std::chrono::year_month_day to;
};

/// The months from `from` to `to`, both included; `from` is never after `to`.
struct MonthRange {
  std::chrono::year_month from;
  std::chrono::year_month to;
};

/// What the command line asks for.
struct CommandLine {
  /// The folders of -C (--directory), entered in turn before anything else.
  std::vector<std::string> directories;
  /// The day to take as today; nullopt for the machine's date.
  std::optional<std::chrono::year_month_day> date;
  /// The days whose archive pictures are to be drawn, instead of the six days up to today.
  std::optional<DayRange> archive;
  /// --month: make the files of months instead of drawing charts; `months` the months given,
  /// nullopt for the month that holds yesterday (UT).
  bool month = false;
  std::optional<MonthRange> months;
  /// Report what a run would find and write nothing.
  bool check = false;
  /// Write the plotted data as a .json file beside every GIF.
  bool json = false;
  /// Write the chart as an .svg file beside every GIF.
  bool svg = false;
  /// Write index.html in the publication folder.
  bool page = false;
  /// How many charts to draw at once; nullopt for as many as the processors the program may
  /// use.
  std::optional<int> jobs;
  /// The file to write the run's metrics to; nullopt for none.
  std::optional<std::string> metrics_file;
  /// The forecast file to make instead of charts; nullopt for charts.
  std::optional<ForecastRequest> make_forecast;
  /// The station folder --new-station is to write, instead of a run.
  std::optional<std::string> new_station;
  /// The network page to write for the station folders `network_folders` instead of a run;
  /// nullopt for a run.
  std::optional<std::string> network_page;
  std::vector<std::string> network_folders;
  /// Set when the program is to end at once with this status: after --help or --version
  /// (0) or after a usage error (2).
  std::optional<int> exit_status;
};

/// Reads the arguments. Help and version go to `out`; a usage error goes to `diagnostics` as
/// one line saying what is wrong, followed by a line pointing to --help.
CommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                               Diagnostics& diagnostics);

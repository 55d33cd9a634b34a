// The command line, read the GNU way with getopt_long.
#include "run/command_line.h"

#include <getopt.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/diagnostics.h"
#include "run/day_table.h"
#include "run/forecast_options.h"
#include "run/help_text.h"
#include "run/option_checks.h"

namespace {

// Long options, and -h for --help, as users of GNU tools try it; their values lie above every
// character, so that getopt's optopt tells a long option from an unknown short one.
enum OptionId : int {
  kCheck = 256,
  kDate,
  kArchive,
  kMonth,
  kJson,
  kSvg,
  kPage,
  kMetrics,
  kJobs,
  kHelp,
  kVersion,
  kNewStation,
  kNetwork,
};

// -C is the one short option with a value, spelt as make, tar and git spell it.
constexpr int kDirectory = 'C';

const option kOptions[] = {
    {"directory", required_argument, nullptr, kDirectory},
    {"check", no_argument, nullptr, kCheck},
    {"date", required_argument, nullptr, kDate},
    {"archive", required_argument, nullptr, kArchive},
    {"month", no_argument, nullptr, kMonth},
    {"json", no_argument, nullptr, kJson},
    {"svg", no_argument, nullptr, kSvg},
    {"page", no_argument, nullptr, kPage},
    {"metrics", required_argument, nullptr, kMetrics},
    {"jobs", required_argument, nullptr, kJobs},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    kForecastOptions[0],
    kForecastOptions[1],
    kForecastOptions[2],
    kForecastOptions[3],
    kForecastOptions[4],
    kForecastOptions[5],
    kForecastOptions[6],
    {"new-station", required_argument, nullptr, kNewStation},
    {"network", required_argument, nullptr, kNetwork},
    {nullptr, 0, nullptr, 0},
};

std::string name_of(int id) {
  for (const option& known : kOptions) {
    if (known.val == id) return std::string("--") + known.name;
  }
  return "";
}

// getopt_long reports an unknown and an ambiguous long option alike; the options that
// begin with what was given tell them apart.
std::string unknown_long_option(std::string_view given) {
  const std::string_view name = given.substr(2, given.find('=') - 2);
  std::string candidates;
  int matches = 0;
  for (const option& known : kOptions) {
    if (known.name != nullptr && std::string_view(known.name).starts_with(name)) {
      candidates += std::string(" '--") + known.name + "'";
      ++matches;
    }
  }
  if (matches > 1) {
    return "option '" + std::string(given) + "' is ambiguous; possibilities:" + candidates;
  }
  return "unrecognized option '" + std::string(given) + "'";
}

// What getopt_long found wrong, in the words GNU tools use; `result` is what it returned.
std::string getopt_problem(int result, const std::vector<char*>& arguments) {
  if (result == ':' && optopt == kArchive) {
    return "option '--archive' requires two dates, FROM and TO";
  }
  if (result == ':' && optopt == kDirectory &&
      !std::string_view(arguments[optind - 1]).starts_with("--")) {
    return "option requires an argument -- 'C'";
  }
  if (result == ':') return "option '" + name_of(optopt) + "' requires an argument";
  if (optopt >= kCheck) return "option '" + name_of(optopt) + "' doesn't allow an argument";
  if (optopt != 0) return std::string("invalid option -- '") + static_cast<char>(optopt) + "'";
  return unknown_long_option(arguments[optind - 1]);
}

// A day of --archive is a day a chart can show; --date needs the five days before it too.
bool read_date(const char* text, int id, std::chrono::year_month_day* date, std::string* problem) {
  const std::chrono::year_month_day earliest = id == kDate ? kEarliestToday : kFirstDay;
  const auto parsed = parse_date(text);
  if (!parsed || *parsed < earliest) {
    *problem = "invalid date '" + std::string(text) + "' for " + name_of(id) +
               " (expected YYYY-MM-DD, a real day from " + format_date(earliest) + " on)";
    return false;
  }
  *date = *parsed;
  return true;
}

// --archive takes FROM as its own argument and TO as the next element of the command line.
bool read_archive(std::vector<char*>& arguments, CommandLine* command_line, std::string* problem) {
  if (command_line->date) {
    *problem = "options '--date' and '--archive' cannot be used together";
    return false;
  }
  if (arguments[static_cast<std::size_t>(optind)] == nullptr) {
    *problem = "option '--archive' requires two dates, FROM and TO";
    return false;
  }
  const char* to_text = arguments[static_cast<std::size_t>(optind++)];
  DayRange range{};
  if (!read_date(optarg, kArchive, &range.from, problem) ||
      !read_date(to_text, kArchive, &range.to, problem)) {
    return false;
  }
  if (std::chrono::sys_days{range.from} > std::chrono::sys_days{range.to}) {
    *problem = "invalid range for --archive: FROM '" + std::string(optarg) + "' is after TO '" +
               to_text + "'";
    return false;
  }
  command_line->archive = range;
  return true;
}

// --month takes up to two months, FROM and TO, as the elements of the command line that
// follow it and are no options.
bool read_months(std::vector<char*>& arguments, CommandLine* command_line, std::string* problem) {
  command_line->month = true;
  std::vector<const char*> texts;
  while (texts.size() < 2 && arguments[static_cast<std::size_t>(optind)] != nullptr &&
         arguments[static_cast<std::size_t>(optind)][0] != '-') {
    texts.push_back(arguments[static_cast<std::size_t>(optind++)]);
  }
  if (texts.empty()) return true;
  MonthRange range{};
  if (!read_month_of_option(texts.front(), &range.from, problem) ||
      !read_month_of_option(texts.back(), &range.to, problem)) {
    return false;
  }
  if (range.from > range.to) {
    *problem = "invalid range for --month: FROM '" + std::string(texts.front()) +
               "' is after TO '" + texts.back() + "'";
    return false;
  }
  command_line->months = range;
  return true;
}

// Applies the option `id` that getopt_long returned. False, with the usage error in
// `*problem`, when its argument is wrong or it clashes with an option given before it.
bool apply_option(int id, std::vector<char*>& arguments, CommandLine* command_line,
                  std::string* problem) {
  switch (id) {
    case kDirectory:
      if (*optarg == '\0') {
        *problem = "option '--directory' requires a folder name";
        return false;
      }
      command_line->directories.emplace_back(optarg);
      return true;
    case kNewStation:
      return read_new_station(optarg, command_line, problem);
    case kCheck:
      command_line->check = true;
      return true;
    case kDate:
      if (command_line->archive) {
        *problem = "options '--archive' and '--date' cannot be used together";
        return false;
      }
      command_line->date.emplace();
      return read_date(optarg, kDate, &*command_line->date, problem);
    case kArchive:
      return read_archive(arguments, command_line, problem);
    case kMonth:
      return read_months(arguments, command_line, problem);
    case kJson:
      command_line->json = true;
      return true;
    case kSvg:
      command_line->svg = true;
      return true;
    case kPage:
      command_line->page = true;
      return true;
    case kJobs:
      return read_jobs(optarg, command_line, problem);
    case kNetwork:
      if (*optarg == '\0') {
        *problem = "option '--network' requires a file name";
        return false;
      }
      command_line->network_page = optarg;
      return true;
    case kMetrics:
      if (*optarg == '\0') {
        *problem = "option '--metrics' requires a file name";
        return false;
      }
      command_line->metrics_file = optarg;
      return true;
    default:
      *problem = getopt_problem(id, arguments);
      return false;
  }
}

// --network writes its page and nothing else: the options of a run mean nothing to it, and its
// operands are the station folders.
bool check_network(const std::vector<char*>& arguments, int argc, CommandLine* command_line,
                   std::string* problem) {
  if (!command_line->network_page) return true;
  const bool run_option = command_line->date || command_line->archive || command_line->check ||
                          command_line->json || command_line->svg || command_line->page ||
                          command_line->jobs || command_line->metrics_file;
  if (run_option) {
    *problem = "option '--network' cannot be used with the options of a run";
    return false;
  }
  for (int k = optind; k < argc; ++k) {
    command_line->network_folders.emplace_back(arguments[static_cast<std::size_t>(k)]);
  }
  optind = argc;
  return true;
}

}  // namespace

// getopt_long keeps its state in globals and permutes the array it is given, so it works
// on a copy and starts afresh (optind 0) at every call. Options are applied in the order
// given, so the first thing wrong is the one reported.
CommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                               Diagnostics& diagnostics) {
  std::vector<char*> arguments;
  for (int k = 0; k < argc; ++k) arguments.push_back(const_cast<char*>(argv[k]));
  arguments.push_back(nullptr);

  CommandLine command_line;
  ForecastOptions forecast_given;
  std::string problem;
  optind = 0;
  opterr = 0;
  int id = 0;
  while (problem.empty() &&
         (id = getopt_long(argc, arguments.data(), ":hC:", kOptions, nullptr)) != -1) {
    if (id == kHelp || id == 'h' || id == kVersion) {
      out << (id == kVersion ? kVersionText : kHelpText);
      command_line.exit_status = 0;
      return command_line;
    }
    if (is_forecast_option(id)) {
      read_forecast_option(id, optarg, &forecast_given, &problem);
    } else {
      apply_option(id, arguments, &command_line, &problem);
    }
  }
  if (problem.empty()) problem = month_clash(command_line);
  if (problem.empty()) check_network(arguments, argc, &command_line, &problem);
  if (problem.empty() && optind < argc) {
    problem = "extra operand '" + std::string(arguments[static_cast<std::size_t>(optind)]) + "'";
  }
  if (problem.empty()) {
    command_line.make_forecast = forecast_request(forecast_given, &problem);
    if (command_line.make_forecast) problem = clash_with_forecast(command_line);
  }
  if (problem.empty() && !alone_with_new_station(command_line)) {
    problem = "option '--new-station' cannot be used with options other than -C";
  }
  if (!problem.empty()) {
    diagnostics.UsageError(problem);
    command_line.exit_status = 2;
  }
  return command_line;
}

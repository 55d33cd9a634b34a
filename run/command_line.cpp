// The command line, read the GNU way with getopt_long.
#include "run/command_line.h"

#include <getopt.h>

#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/diagnostics.h"
#include "platform/processors.h"
#include "run/day_table.h"
#include "run/forecast_options.h"
#include "run/new_station.h"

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

constexpr std::string_view kHelpText =
    "Usage: kurvo_M3000F2 [OPTION]...\n"
    "  or:  kurvo_M3000F2 --network PAGE FOLDER...\n"
    "Draw the M(3000)F2 charts of the six days ending today and publish them as GIF\n"
    "pictures, in the folders named by kurvo_M3000F2.ini in the current directory.\n"
    "Run it with TZ=UTC: it takes today from the machine's local date, and the\n"
    "charts are days in Universal Time.\n"
    "\n"
    "  -C, --directory=DIR    enter DIR before anything else (the station folder);\n"
    "                           the names of other options are then taken in DIR;\n"
    "                           each further -C is taken in the one before\n"
    "      --date YYYY-MM-DD  take that day as today: draw the six days ending on it\n"
    "      --archive FROM TO  draw only the archive pictures of the days FROM to TO\n"
    "                           (YYYY-MM-DD, both included); publish nothing\n"
    "      --month [FROM [TO]]  write the table, CSV, JSON, chart and page of each\n"
    "                           month FROM to TO (YYYY-MM), or FROM alone, or the\n"
    "                           month of yesterday (UT), in the archive folder\n"
    "      --check            write nothing; report what a run (or --archive) would\n"
    "                           find and write\n"
    "      --json             write the plotted data as a .json file beside each GIF\n"
    "      --svg              write the chart as an .svg file beside each GIF\n"
    "      --page             write the station and archive pages (index.html)\n"
    "                           and the run's status (status.json)\n"
    "      --metrics FILE     after the run, failed or not, write its metrics to\n"
    "                           FILE (- for standard output) in the Prometheus\n"
    "                           text format\n"
    "      --jobs N           draw up to N charts at once, 1 to 64 (default: the\n"
    "                           processors the program may use)\n"
    "      --new-station DIR  write the station folder DIR, ready for its data:\n"
    "                           its settings file, forecast/ (with the archive\n"
    "                           folder), data/, www/ (with its link 'archive');\n"
    "                           then print the next steps\n"
    "      --network PAGE FOLDER...\n"
    "                         write PAGE, the network page: a row for each station\n"
    "                           FOLDER with a settings file, told from the status\n"
    "                           file its runs with --page write; nothing else is\n"
    "                           done\n"
    "\n"
    "      --make-forecast YYYY-MM --from median\n"
    "                         draw nothing; write that month's forecast file from\n"
    "                           the station's hourly medians of the month before\n"
    "      --make-forecast YYYY-MM --from maps --coefficients DIR --r12 R\n"
    "          --lat LAT --lon LON --dip DIP\n"
    "                         draw nothing; write that month's forecast file from\n"
    "                           the ITU-R P.1239 maps of M(3000)F2 in DIR\n"
    "                           (ccirMM.asc) for the smoothed sunspot number R and\n"
    "                           the station's latitude, east longitude and\n"
    "                           magnetic dip in degrees; never over a forecast\n"
    "                           file this program did not write\n"
    "      --make-forecast next-if-missing --from median\n"
    "                         the same for next month (UT), on this month's last\n"
    "                           3 days only and only while next month has no\n"
    "                           forecast file; else write nothing and exit 0\n"
    "\n"
    "  -h, --help             display this help and exit\n"
    "      --version          output version information and exit\n"
    "\n"
    "Exit status:\n"
    " 0  every picture was written (with --archive, every archive picture of the\n"
    "    range) and every file asked for; with --check: a run would write them\n"
    "    all (with --page, both pages too), without a warning about the settings,\n"
    "    with the station recognised and every chart's forecast file read\n"
    " 1  a picture or another file asked for could not be written, a page was\n"
    "    not written over a file this program did not write or over the other\n"
    "    page, the archive folder is another station's, or the run could not\n"
    "    start (a folder of -C cannot be entered, see the manual); with --check:\n"
    "    a run would not write a picture or a page, would warn about the\n"
    "    settings, would recognise no station from the measurement folder's first\n"
    "    file, would find the archive folder another station's or would find a\n"
    "    month of its charts without a readable forecast file; with\n"
    "    --new-station: the folder holds anything or cannot be written; or\n"
    "    standard output could not be written\n"
    "    With --network: 0 when PAGE was written, 1 when it was not.\n"
    " 2  usage error: an unknown option, a missing or extra argument, an invalid\n"
    "    date, month or range, a station folder name that systemd-escape would\n"
    "    change; nothing is drawn\n"
    "With --make-forecast, 0 means the forecast file was written (with\n"
    "next-if-missing, or was not due) and 1 that it was not (the message says why).\n"
    "\n"
    "Report bugs to: maintainers@kurvo-m3000f2.org\n";

constexpr std::string_view kVersionText =
    "kurvo_M3000F2 " KURVO_VERSION
    "\n"
    "Copyright (C) 2026 The kurvo_M3000F2 developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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

// A month of --month: YYYY-MM, a month whose days a chart can show.
bool read_month(const char* text, std::chrono::year_month* month, std::string* problem) {
  const std::string given = text;
  const auto first = parse_date(given + "-01");
  if (given.size() != 7 || !first) {
    *problem = "invalid month '" + given + "' for --month (expected YYYY-MM, from " +
               format_date(kFirstDay).substr(0, 7) + " on)";
    return false;
  }
  *month = first->year() / first->month();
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
  if (!read_month(texts.front(), &range.from, problem) ||
      !read_month(texts.back(), &range.to, problem)) {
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

// --month makes files of its own: it takes no day, draws no chart and is no check.
std::string month_clash(const CommandLine& command_line) {
  if (!command_line.month) return "";
  const char* other = command_line.date      ? "--date"
                      : command_line.archive ? "--archive"
                      : command_line.check   ? "--check"
                                             : nullptr;
  if (other == nullptr) return "";
  return "options '--month' and '" + std::string(other) + "' cannot be used together";
}

// A count of charts drawn at once: digits only, 1 to the most drawers.
bool read_jobs(const char* text, CommandLine* command_line, std::string* problem) {
  const std::string_view digits = text;
  int jobs = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), jobs);
  if (digits.empty() || digits.front() == '+' || error != std::errc() ||
      end != digits.data() + digits.size() || jobs < 1 || jobs > kMostDrawers) {
    *problem = "invalid number '" + std::string(text) + "' for --jobs (expected 1 to " +
               std::to_string(kMostDrawers) + ")";
    return false;
  }
  command_line->jobs = jobs;
  return true;
}

// The folder of a new station, whose name is to be its units' instance as it stands.
bool read_new_station(const char* folder, CommandLine* command_line, std::string* problem) {
  if (*folder == '\0') {
    *problem = "option '--new-station' requires a folder name";
    return false;
  }
  if (!station_name_kept_by_systemd(folder)) {
    *problem = "invalid station folder '" + std::string(folder) +
               "' for --new-station (its name must be letters, digits, '_', '.' and ':', not "
               "first '.', which systemd-escape keeps as they are)";
    return false;
  }
  command_line->new_station = folder;
  return true;
}

// --new-station writes a folder and draws nothing: only -C goes with it.
bool alone_with_new_station(const CommandLine& command_line) {
  return !command_line.new_station ||
         (!command_line.check && !command_line.date && !command_line.archive &&
          !command_line.json && !command_line.svg && !command_line.page && !command_line.jobs &&
          !command_line.metrics_file && !command_line.month && !command_line.make_forecast &&
          !command_line.network_page);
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

// --make-forecast draws nothing: an option for the charts with it is a mistake to say, not to
// pass over. The metrics describe a run of the charts, which it is not.
std::string clash_with_forecast(const CommandLine& command_line) {
  const std::pair<bool, const char*> chart_options[] = {
      {command_line.date.has_value(), "--date"},
      {command_line.archive.has_value(), "--archive"},
      {command_line.check, "--check"},
      {command_line.json, "--json"},
      {command_line.svg, "--svg"},
      {command_line.page, "--page"},
      {command_line.jobs.has_value(), "--jobs"},
      {command_line.metrics_file.has_value(), "--metrics"},
      {command_line.network_page.has_value(), "--network"},
  };
  for (const auto& [given, name] : chart_options) {
    if (given)
      return "options '--make-forecast' and '" + std::string(name) + "' cannot be used together";
  }
  return "";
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

// The checks of an option's value, and of options that cannot go together.
#include "run/option_checks.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "platform/dates.h"
#include "platform/processors.h"
#include "run/new_station.h"

// A month of --month: YYYY-MM, a month whose days a chart can show.
bool read_month_of_option(const char* text, std::chrono::year_month* month, std::string* problem) {
  const std::string given = text;
  const auto first = parse_date(given + "-01");
  if (given.size() != 7 || !first) {
    *problem = "invalid month '" + given + "' for --month (expected YYYY-MM, from " +
               format_month(kFirstDay.year() / kFirstDay.month()) + " on)";
    return false;
  }
  *month = first->year() / first->month();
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

// kurvo_M3000F2: draws the M(3000)F2 charts of the six days ending today, or the archive
// pictures of a range of days, or reports what a run would find, or makes a forecast file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "chart/raster_surface.h"
#include "output/gif_converter.h"
#include "output/output_files.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/file_system.h"
#include "platform/journal_stream.h"
#include "platform/processors.h"
#include "platform/standard_output.h"
#include "platform/termination.h"
#include "platform/xml_writer.h"
#include "run/archive.h"
#include "run/check.h"
#include "run/command_line.h"
#include "run/form1.h"
#include "run/make_forecast.h"
#include "run/month.h"
#include "run/network.h"
#include "run/new_station.h"
#include "run/run_metrics.h"
#include "run/station_folder.h"

namespace {

// What reached standard output decides as much as the run: a report or a help text that
// was lost makes the status 1.
int with_standard_output_flushed(int status, Diagnostics& diagnostics) {
  std::string reason;
  if (flush_standard_output(&reason)) return status;
  diagnostics.Error("cannot write standard output: " + reason);
  return 1;
}

// Where standard error is shown: the journal's stream is told by JOURNAL_STREAM, as systemd
// sets it, and a terminal by isatty.
Diagnostics::Shown standard_error_shown() {
  if (standard_error_is_journal()) return Diagnostics::Shown::journal;
  return isatty(STDERR_FILENO) == 1 ? Diagnostics::Shown::terminal : Diagnostics::Shown::elsewhere;
}

std::unique_ptr<Clock> clock_of(const CommandLine& command_line) {
  if (command_line.date) return std::make_unique<FixedClock>(*command_line.date);
  return std::make_unique<SystemClock>();
}

// What a run or a redraw that could not begin would have written: none of its pictures.
RunOutcome outcome_not_begun(const CommandLine& command_line) {
  if (!command_line.archive) return RunOutcome(kPicturesOfRun, true);
  using std::chrono::sys_days;
  const auto days = sys_days{command_line.archive->to} - sys_days{command_line.archive->from};
  return RunOutcome(static_cast<int>(days.count()) + 1, false);
}

// As many as the charts drawn at once: the check draws one at a time; a run has six charts,
// a redraw one a day; --month draws none.
int drawers_wanted(const CommandLine& command_line) {
  if (command_line.check) return 1;
  if (command_line.month) return 0;
  if (command_line.make_forecast) return 1;
  int charts = kChartsOfRun;
  if (command_line.archive) {
    using std::chrono::sys_days;
    const auto days = (sys_days{command_line.archive->to} - sys_days{command_line.archive->from});
    charts = static_cast<int>(std::min<long>(days.count() + 1, kMostDrawers));
  }
  return std::min(command_line.jobs.value_or(processors_available()), charts);
}

// The surfaces and converters the charts are drawn with, all with the one label font; a
// font that cannot be used is said once.
class Drawers {
 public:
  Drawers(int count, Diagnostics& diagnostics) {
    const std::string font = RasterSurface::LabelFontFile();
    for (int k = 0; k < count; ++k) {
      surfaces_.push_back(std::make_unique<RasterSurface>(font));
      converters_.push_back(std::make_unique<GifConverter>());
    }
    if (!surfaces_.empty() && !surfaces_.front()->font_failure().empty()) {
      diagnostics.Warning(surfaces_.front()->font_failure() + "; labels are left out");
    }
  }
  std::vector<Drawer> all() const {
    std::vector<Drawer> drawers;
    for (std::size_t k = 0; k < surfaces_.size(); ++k) {
      drawers.push_back({*surfaces_[k], *converters_[k]});
    }
    return drawers;
  }

 private:
  std::vector<std::unique_ptr<RasterSurface>> surfaces_;
  std::vector<std::unique_ptr<GifConverter>> converters_;
};

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  handle_termination_signals();
  buffer_standard_output();
  Diagnostics diagnostics(std::cerr, standard_error_shown());
  const CommandLine command_line = parse_command_line(argc, argv, std::cout, diagnostics);
  if (command_line.exit_status) {
    return with_standard_output_flushed(*command_line.exit_status, diagnostics);
  }

  // The folders of -C come before anything else, so that every other name is taken in the
  // station folder; one that cannot be entered is a failed run, with its metrics.
  const EnteredFolder entered = enter_folders(command_line.directories);
  if (!entered.entered) {
    diagnostics.Error("cannot enter folder " + entered.folder + ": " + entered.reason +
                      "; nothing is done");
    if (command_line.metrics_file && !command_line.check) {
      PosixFileSystem files;
      const std::unique_ptr<Clock> clock = clock_of(command_line);
      const Platform platform{{}, files, *clock, diagnostics};
      const double now = static_cast<double>(clock->Now().time_since_epoch().count());
      write_metrics(platform, *command_line.metrics_file,
                    run_metrics(outcome_not_begun(command_line), entered.folder, now, 0),
                    std::cout);
    }
    return with_standard_output_flushed(1, diagnostics);
  }

  if (command_line.new_station) {
    return with_standard_output_flushed(
        write_new_station(*command_line.new_station, std::cout, diagnostics), diagnostics);
  }

  if (command_line.network_page) {
    SystemClock clock;
    PosixFileSystem files;
    const bool written = write_network_page(files, clock, diagnostics, *command_line.network_page,
                                            command_line.network_folders);
    return with_standard_output_flushed(written ? 0 : 1, diagnostics);
  }

  // The settings file is looked for in the current directory, which names the station in the
  // metrics too: without a name for it the run could only guess where it is. The folder -C
  // named is kept as given, links and all, so that its metrics keep one name whether it
  // could be entered or not.
  std::string station_folder = entered.folder;
  std::string err;
  if (station_folder.empty() && !current_directory(&station_folder, &err)) {
    diagnostics.Error("cannot name the current directory, the station folder: " + err +
                      "; nothing is done");
    return 1;
  }

  const std::unique_ptr<Clock> clock = clock_of(command_line);
  const Drawers drawers(drawers_wanted(command_line), diagnostics);
  prepare_xml_writing();
  PosixFileSystem files;
  const Platform platform{drawers.all(), files, *clock, diagnostics};
  if (command_line.make_forecast) {
    const RunOutcome made = make_forecast(platform, station_folder, *command_line.make_forecast);
    return with_standard_output_flushed(made.all_written() ? 0 : 1, diagnostics);
  }
  if (command_line.check) {
    const bool clean =
        verifica(platform, station_folder, std::cout, command_line.archive, command_line.page);
    return with_standard_output_flushed(clean ? 0 : 1, diagnostics);
  }

  const BesideOutputs beside{command_line.json, command_line.svg};
  const RunOutcome outcome =
      command_line.month ? make_months(platform, station_folder, command_line.months)
      : command_line.archive
          ? redraw_archive(platform, station_folder, beside, *command_line.archive)
          : Form1(platform, station_folder, {beside, command_line.page}).Form_Load();
  bool metrics_written = true;
  if (command_line.metrics_file) {
    const std::chrono::duration<double> duration = std::chrono::steady_clock::now() - start;
    const double now = static_cast<double>(clock->Now().time_since_epoch().count());
    metrics_written =
        write_metrics(platform, *command_line.metrics_file,
                      run_metrics(outcome, station_folder, now, duration.count()), std::cout);
  }
  return with_standard_output_flushed(outcome.all_written() && metrics_written ? 0 : 1,
                                      diagnostics);
}

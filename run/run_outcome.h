// What a run or an archive redraw did, tallied chart by chart: the metrics and the exit status
// are told from it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "chart/riconosci_stazione.h"
#include "output/day_count.h"
#include "run/chart_pass.h"

/// What stops a run before its charts, each in the words of the run's error; "" where
/// nothing does. A run meets at most one; a rehearsal (the check) goes on and may meet both.
struct EarlyStops {
  std::string lock;     // the forecast folder's lock cannot be had
  std::string station;  // the measurement folder cannot be listed
  /// The one a run meets first, "" for none.
  const std::string& first() const { return lock.empty() ? station : lock; }
};

/// What a run (or a redraw) did.
class RunOutcome {
 public:
  /// A run of `pictures_planned` pictures (twelve for a run, one a day for a redraw), whose
  /// charts are counted in the metrics one by one when `six_charts`.
  RunOutcome(int pictures_planned, bool six_charts)
      : pictures_planned_(pictures_planned), six_charts_(six_charts) {}

  /// The station recognised at the start of the charts; before it the run has stopped.
  void ChartsBegin(const Station& station);
  /// What stopped the run, or would have stopped it, before its charts.
  void Stopped(const EarlyStops& stops) { stops_ = stops; }
  /// Counts one chart's outcome.
  void Add(const ChartOutcome& chart);
  /// Whether the station page, when asked for, was written.
  void PageWritten(bool written) { page_written_ = written; }
  /// Whether a mode's own files (those of --month and --make-forecast) were all written; false once
  /// one was not.
  void FilesWritten(bool written) { files_written_ = files_written_ && written; }
  /// The archive folder is another station's: nothing was written into it.
  void ArchiveRefused() { archive_refused_ = true; }
  bool archive_refused() const { return archive_refused_; }
  /// Whether the status file beside the station page, when asked for, was written.
  void StatusWritten(bool written) { status_written_ = written; }
  /// Whether the forecast of the month after the run's day can be read.
  void NextForecastReady(bool ready) { next_forecast_ready_ = ready; }

  /// Whether every planned picture and every file asked for was written.
  bool all_written() const;
  int pictures_planned() const { return pictures_planned_; }
  int pictures_written() const { return pictures_written_; }
  bool station_recognised() const { return station_.famiglia_stazione != 0; }
  /// The station the charts were made for; none recognised before them.
  const Station& station() const { return station_; }
  const EarlyStops& stops() const { return stops_; }
  /// Each of a run's six charts, counted; empty for a redraw.
  const std::vector<DayCount>& chart_counts() const { return chart_counts_; }
  /// When the newest measurement with a value of all the days was taken; nullopt for none.
  std::optional<std::chrono::sys_seconds> newest_measurement() const { return newest_; }
  /// The run's charts drawn without their month's forecast, 0 to 6; 0 for a redraw.
  int forecast_missing() const { return forecast_missing_; }
  /// The run's charts whose forecast curve comes from a file the program made, 0 to 6; 0 for
  /// a redraw.
  int forecast_generated() const { return forecast_generated_; }
  /// Whether next month's forecast can be read; nullopt when not told (a redraw, a run
  /// stopped before its charts).
  std::optional<bool> next_forecast_ready() const { return next_forecast_ready_; }

 private:
  int pictures_planned_;
  bool six_charts_;
  bool charts_begun_ = false;
  Station station_;
  EarlyStops stops_;
  int pictures_written_ = 0;
  bool files_beside_written_ = true;
  bool page_written_ = true;
  bool files_written_ = true;
  bool archive_refused_ = false;
  bool status_written_ = true;
  std::vector<DayCount> chart_counts_;
  std::optional<std::chrono::sys_seconds> newest_;
  int forecast_missing_ = 0;
  int forecast_generated_ = 0;
  std::optional<bool> next_forecast_ready_;
};

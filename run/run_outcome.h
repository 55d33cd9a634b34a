// What a run or an archive redraw did, tallied chart by chart: the metrics and the exit status
// are told from it.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "output/day_count.h"
#include "run/chart_pass.h"

/// What a run (or a redraw) did.
class RunOutcome {
 public:
  /// A run of `pictures_planned` pictures (twelve for a run, one a day for a redraw), whose
  /// charts are counted in the metrics one by one when `six_charts`.
  RunOutcome(int pictures_planned, bool six_charts)
      : pictures_planned_(pictures_planned), six_charts_(six_charts) {}

  /// The station recognised at the start of the charts; before it the run has stopped.
  void ChartsBegin(bool station_recognised);
  /// Counts one chart's outcome.
  void Add(const ChartOutcome& chart);
  /// Whether the station page, when asked for, was written.
  void PageWritten(bool written) { page_written_ = written; }
  /// Whether the status file beside the station page, when asked for, was written.
  void StatusWritten(bool written) { status_written_ = written; }
  /// Whether the forecast of the month after the run's day can be read.
  void NextForecastReady(bool ready) { next_forecast_ready_ = ready; }

  /// Whether every planned picture and every file asked for was written.
  bool all_written() const;
  int pictures_planned() const { return pictures_planned_; }
  int pictures_written() const { return pictures_written_; }
  bool station_recognised() const { return station_recognised_; }
  /// Each of a run's six charts, counted; empty for a redraw.
  const std::vector<DayCount>& chart_counts() const { return chart_counts_; }
  /// When the newest measurement with a value of all the days was taken; nullopt for none.
  std::optional<std::chrono::sys_seconds> newest_measurement() const { return newest_; }
  /// The run's charts drawn without their month's forecast, 0 to 6; 0 for a redraw.
  int forecast_missing() const { return forecast_missing_; }
  /// Whether next month's forecast can be read; nullopt when not told (a redraw, a run
  /// stopped before its charts).
  std::optional<bool> next_forecast_ready() const { return next_forecast_ready_; }

 private:
  int pictures_planned_;
  bool six_charts_;
  bool charts_begun_ = false;
  bool station_recognised_ = false;
  int pictures_written_ = 0;
  bool files_beside_written_ = true;
  bool page_written_ = true;
  bool status_written_ = true;
  std::vector<DayCount> chart_counts_;
  std::optional<std::chrono::sys_seconds> newest_;
  int forecast_missing_ = 0;
  std::optional<bool> next_forecast_ready_;
};

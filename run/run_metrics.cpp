// The metrics of a run or an archive redraw, told from its outcome and written after it.
#include "run/run_metrics.h"

#include "run/station_folder.h"

RunMetrics run_metrics(const RunOutcome& outcome, const std::string& folder,
                       double timestamp_seconds, double duration_seconds) {
  RunMetrics metrics;
  metrics.folder = folder;
  metrics.station = station_name(folder);
  metrics.timestamp_seconds = timestamp_seconds;
  metrics.duration_seconds = duration_seconds;
  metrics.success = outcome.all_written();
  metrics.pictures_written = outcome.pictures_written();
  // Failures are planned minus written: a run stopped before its charts, with 12 planned and none
  // written, reports 12 failed.
  metrics.pictures_failed = outcome.pictures_planned() - outcome.pictures_written();
  metrics.station_recognised = outcome.station_recognised();
  metrics.charts = outcome.chart_counts();
  metrics.forecast_missing = outcome.forecast_missing();
  metrics.forecast_generated = outcome.forecast_generated();
  metrics.next_forecast_ready = outcome.next_forecast_ready();
  // Left unset when no chart found a measurement time.
  if (const std::optional<std::chrono::sys_seconds> newest = outcome.newest_measurement()) {
    metrics.newest_measurement_seconds = newest->time_since_epoch().count();
  }
  return metrics;
}

bool write_metrics(const Platform& platform, const std::string& file, const RunMetrics& metrics,
                   std::ostream& standard_output) {
  const std::string text = metrics_text(metrics);
  // For "-", the text goes to the stream and true is returned; this function does not check
  // whether the stream write succeeded.
  if (file == kStandardOutput) {
    standard_output << text;
    return true;
  }
  std::string err;
  // Only a named file can fail here, and the error carries its path and the reason.
  if (!platform.files.WriteNamedFile(file, text.data(), text.size(), &err)) {
    platform.diagnostics.Error("cannot write metrics file " + file + ": " + err);
    return false;
  }
  return true;
}

// The status file of a run with the station page: its facts, written after it, failed or not.
#include "run/station_status.h"

#include "chart/day_data.h"
#include "chart/forecast_text.h"
#include "output/archive_page.h"
#include "output/output_files.h"
#include "run/station_page.h"

// The status is drawn from the outcome's tallies and the chart list; the only file-system question
// asked here is whether the archive folder is reachable.
RunStatus station_status(const Platform& platform, const Settings& settings,
                         const RunOutcome& outcome, const std::vector<ChartOutcome>& charts,
                         BesideOutputs outputs, std::chrono::sys_seconds run_time) {
  RunStatus status;
  status.timestamp_seconds = run_time.time_since_epoch().count();
  status.success = outcome.all_written();
  status.pictures_written = outcome.pictures_written();
  // Failed pictures are planned minus written, so a run stopped before its charts, with twelve
  // planned and none written, reports twelve failed.
  status.pictures_failed = outcome.pictures_planned() - outcome.pictures_written();
  if (const auto newest = outcome.newest_measurement()) {
    status.newest_measurement_seconds = newest->time_since_epoch().count();
  }
  status.next_forecast_ready = outcome.next_forecast_ready();
  for (const ChartOutcome& chart : charts) {
    status.charts.push_back({chart.day.date, page_picture(chart, outputs, settings)});
  }
  // With no charts, as when the run stopped before them, the station, forecast and archive fields
  // keep whatever RunStatus gives them by default.
  if (!charts.empty()) {
    status.station = station_title(charts.back().day);
    // The last chart's day stands for today: its forecast decides forecast_ready, and the forecast
    // source is set only when that forecast exists.
    const DayData& today = charts.back().day;
    status.forecast_ready = today.valori_previsione.has_value();
    if (today.valori_previsione) status.forecast_source = curve_source_name(today.forecast_source);
    // This follows the station page's rule for linking the archive: never when the archive was
    // refused as another station's, and only when the publication folder reaches the archive
    // folder.
    if (!outcome.archive_refused() && archive_reachable(platform.files, settings)) {
      status.archive_page = kArchivePageFromStationPage;
    }
  }
  return status;
}

bool write_station_status(const Platform& platform, const Settings& settings,
                          const RunStatus& status) {
  const std::string path = status_file(settings.cartella_gif);
  // As with the pages, a status file this program did not write is left untouched and named in the
  // error.
  const std::string why = status_not_ours(platform.files, path);
  if (!why.empty()) {
    platform.diagnostics.Error(path + " is not a status file this program wrote (" + why +
                               "); it is left as it is");
    return false;
  }
  const std::string document = status_document(status);
  std::string err;
  // A failed write is reported and gives false; the status passed in is not changed.
  if (!platform.files.WriteFile(path, document.data(), document.size(), Durability::kFlushed,
                                &err)) {
    platform.diagnostics.Error("cannot write " + path + ": " + err);
    return false;
  }
  return true;
}

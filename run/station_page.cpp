// The station page of a run, built from its six charts' outcomes after the last of them.
#include "run/station_page.h"

#include <cassert>

#include "output/archive_page.h"
#include "output/chart_svg.h"
#include "output/day_count.h"
#include "output/output_files.h"
#include "output/page.h"
#include "output/page_guard.h"
#include "output/summary.h"
#include "platform/clock.h"

namespace {

// The name of `path`, a path in the publication folder, in that folder.
std::string in_publication_folder(const std::string& path, const Settings& settings) {
  assert(path.starts_with(settings.cartella_gif));
  return path.substr(settings.cartella_gif.size());
}

// Whether the run wrote `file`, one of the chart's files it was to write.
bool written(const ChartOutcome& chart, const std::string& file) {
  return chart.report.reason_unwritten(file).empty();
}

// The page shows only what this run wrote, so that no picture or data of an earlier day
// stands under this run's date: the SVG with --svg, else (or when the SVG was not written) the
// GIF, or nothing when the GIF was not written either; the data when they were written.
PageChart page_chart(const ChartOutcome& chart, BesideOutputs outputs, const Settings& settings) {
  const std::string& gif = chart.files.publication;
  const std::string json = beside(gif, ChartFileKind::json);
  PageChart shown{chart.day.date, chart.day.data_grafico, std::nullopt, std::nullopt,
                  chart.facts.summary};
  shown.without_forecast = !chart.day.valori_previsione;
  shown.forecast_source = chart.day.forecast_source;
  if (!written(chart, gif)) return shown;
  shown.picture = page_picture(chart, outputs, settings);
  if (outputs.json && written(chart, json)) shown.json = in_publication_folder(json, settings);
  return shown;
}

// A page is written only in place of nothing or of a page this program wrote: a site's own
// index.html in the publication folder is left as it is, and named.
bool page_place_ours(const Platform& platform, const std::string& path) {
  const std::string problem = page_place_problem(platform.files, path);
  if (problem.empty()) return true;
  platform.diagnostics.Error(path + " is " + problem + "; it is left as it is");
  return false;
}

// The archive page, unless it would be the station page's file, which the station page, for
// which the run is made, takes, or a file this program did not write. False, with an error,
// when it is not written.
bool write_archive_page(const Platform& platform, const Settings& settings,
                        const std::string& station, bool linked) {
  if (pages_share_file(platform.files, settings)) {
    platform.diagnostics.Error(station_page_file(settings.cartella_gif) +
                               " would be the archive page too, the archive folder being the " +
                               "publication folder: only the station page is written");
    return false;
  }
  const std::string path = archive_page_file(settings.cartella_previsioni);
  if (!page_place_ours(platform, path)) return false;
  std::string err;
  if (update_archive_page(platform.files, settings.cartella_previsioni, station, linked, &err)) {
    return true;
  }
  platform.diagnostics.Error("cannot write " + path + ": " + err);
  return false;
}

}  // namespace

std::optional<std::string> page_picture(const ChartOutcome& chart, BesideOutputs outputs,
                                        const Settings& settings) {
  const std::string& gif = chart.files.publication;
  const std::string svg = beside(gif, ChartFileKind::svg);
  if (!written(chart, gif)) return std::nullopt;
  return in_publication_folder(outputs.svg && written(chart, svg) ? svg : gif, settings);
}

bool archive_reachable(FileSystem& files, const Settings& settings) {
  return files.SameFile(settings.cartella_gif + kArchiveInPublication,
                        archive_folder(settings.cartella_previsioni));
}

bool pages_share_file(FileSystem& files, const Settings& settings) {
  return files.SameFile(folder_named(settings.cartella_gif),
                        folder_named(archive_folder(settings.cartella_previsioni))) ||
         files.SameFile(station_page_file(settings.cartella_gif),
                        archive_page_file(settings.cartella_previsioni));
}

std::string page_place_problem(FileSystem& files, const std::string& path) {
  const std::string why = page_not_ours(files, path);
  return why.empty() ? "" : "not a page this program wrote (" + why + ")";
}

// The archive page comes first, so that the station page never links to one not yet there.
bool write_station_page(const Platform& platform, const Settings& settings,
                        const std::vector<ChartOutcome>& charts,
                        std::optional<std::chrono::sys_seconds> newest, BesideOutputs outputs,
                        std::chrono::sys_seconds run_time, bool archive_ours) {
  const bool archive_linked = archive_ours && archive_reachable(platform.files, settings);
  PageContent content;
  content.station = station_title(charts.back().day);
  content.run_time = run_time;
  content.newest = newest;
  for (std::size_t n = 0; n < charts.size(); ++n) {
    content.charts[n] = page_chart(charts[n], outputs, settings);
  }
  if (archive_linked) content.archive = kArchivePageFromStationPage;

  const bool archive_written =
      !archive_ours || write_archive_page(platform, settings, content.station, archive_linked);
  const std::string path = station_page_file(settings.cartella_gif);
  if (!page_place_ours(platform, path)) return false;
  const std::string page = station_page(content);
  std::string err;
  if (!platform.files.WriteFile(path, page.data(), page.size(), Durability::kFlushed, &err)) {
    platform.diagnostics.Error("cannot write " + path + ": " + err);
    return false;
  }
  return archive_written;
}

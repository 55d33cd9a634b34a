// The skeleton of every mode that draws charts: settings, lock, sweep, station, plan, chart
// pass, outcomes.
#include "run/skeleton.h"

#include <algorithm>

#include "chart/geometria.h"
#include "run/archive_owner.h"
#include "run/exclusive_run.h"

namespace {

// The one place a run asks for its lock.
std::unique_ptr<FolderLock> lock_of_run(const Platform& platform, const Settings& settings,
                                        std::string* err) {
  return lock_forecast_folder(platform.files, settings, kLongestWaitForOtherRun,
                              platform.diagnostics, err);
}

void size_every_drawer(const Platform& platform) {
  for (const Drawer& drawer : platform.drawers) {
    impostazioni_dimensioni_e_scala_del_form(drawer.surface);
  }
}

// A folder that cannot be listed (an unmounted share, say) would give charts without
// measurements that replace good pictures in the archive; the run stops before any.
std::optional<Station> station_of_run(FileSystem& files, const Settings& settings,
                                      std::string* err) {
  Station station;
  std::string reason;
  if (!station_of_folder(files, settings.cartella_dati, &station, &reason)) {
    *err = "cannot list measurement folder " + measurement_folder_shown(settings) + ": " + reason;
    return std::nullopt;
  }
  return station;
}

std::vector<ChartWorkshop> workshops(const Platform& platform, const Settings& settings,
                                     const Station& station, const MinuteTexts& minuti) {
  std::vector<ChartWorkshop> found;
  for (const Drawer& drawer : platform.drawers) {
    found.push_back({drawer.surface, drawer.converter, platform.files, settings, station, minuti});
  }
  return found;
}

// A run says what stopped it, in one line, and keeps it in its outcome.
RunOutcome stopped(const Platform& platform, const EarlyStops& stops, RunOutcome outcome) {
  if (!stops.lock.empty()) platform.diagnostics.Error(stops.lock + "; no picture written");
  if (!stops.station.empty()) platform.diagnostics.Error(stops.station + "; no picture is written");
  outcome.Stopped(stops);
  return outcome;
}

}  // namespace

namespace {

// Another station's archive gets nothing: the charts keep their publication pictures only, and
// a chart with nothing else to write is not drawn.
void keep_out_of_archive(std::vector<ChartJob>* jobs) {
  for (ChartJob& job : *jobs) job.files.archive.clear();
  std::erase_if(*jobs, [](const ChartJob& job) { return job.files.publication.empty(); });
}

}  // namespace

RunOutcome run_skeleton(const Platform& platform, const std::string& cartella_programma,
                        const MinuteTexts& minuti, RunMode& mode) {
  const Settings settings = read_settings(cartella_programma, platform.files, platform.diagnostics);
  RunOutcome outcome = mode.Begin();
  mode.SettingsRead(settings);
  EarlyStops stops;
  std::unique_ptr<FolderLock> lock = lock_of_run(platform, settings, &stops.lock);
  if (!lock && !mode.Rehearsal()) return stopped(platform, stops, std::move(outcome));
  if (lock && lock->outcome() == FolderLock::Outcome::held) {
    sweep_leftovers(platform.files, settings, platform.diagnostics);
  }
  size_every_drawer(platform);
  const std::optional<Station> station = station_of_run(platform.files, settings, &stops.station);
  if (!station && !mode.Rehearsal()) return stopped(platform, stops, std::move(outcome));
  outcome.Stopped(stops);
  const Station recognised = station.value_or(Station{});
  outcome.ChartsBegin(recognised);
  mode.Recognised(recognised);
  const ArchiveClaim archive = claim_archive(platform.files, settings, station_key(recognised),
                                             !mode.Rehearsal(), platform.diagnostics);
  if (!archive.ours) {
    platform.diagnostics.Error(archive.problem + (mode.Rehearsal()
                                                      ? ": a run would write nothing into it"
                                                      : ": nothing is written into it"));
    outcome.ArchiveRefused();
  }

  std::vector<ChartJob> jobs = mode.Plan(settings);
  if (!archive.ours) keep_out_of_archive(&jobs);
  if (!jobs.empty()) {
    PassGate* gate = mode.Gate(settings, jobs, lock);
    std::vector<ChartWorkshop> drawers = workshops(platform, settings, recognised, minuti);
    PassReporter reporter(platform.diagnostics, mode.Progress());
    chart_pass(jobs, drawers, mode.Rehearsal() ? nullptr : &reporter, gate,
               [&](ChartOutcome&& chart) {
                 outcome.Add(chart);
                 mode.Take(std::move(chart));
               });
  }
  mode.End(settings, &outcome);
  return outcome;
}

std::unique_ptr<FolderLock> retake_lock(const Platform& platform, const Settings& settings,
                                        const std::string& when_stopped) {
  std::string err;
  std::unique_ptr<FolderLock> lock = lock_of_run(platform, settings, &err);
  if (!lock) platform.diagnostics.Error(err + "; " + when_stopped);
  return lock;
}

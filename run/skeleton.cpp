// The skeleton of every mode that draws charts: settings, lock, sweep, station, plan, chart
// pass, outcomes.
#include "run/skeleton.h"

#include "run/exclusive_run.h"
#include "run/run_start.h"

RunOutcome run_skeleton(const Platform& platform, const std::string& cartella_programma,
                        const MinuteTexts& minuti, RunMode& mode) {
  const Settings settings = read_settings(cartella_programma, platform.files, platform.diagnostics);
  RunOutcome outcome = mode.Begin();
  mode.SettingsRead(settings);
  std::unique_ptr<FolderLock> lock =
      begin_exclusive_run(platform.files, settings, kLongestWaitForOtherRun, platform.diagnostics);
  if (!lock) return outcome;
  size_every_drawer(platform);
  std::string listing_error;
  const std::optional<Station> station = station_of_run(platform.files, settings, &listing_error);
  if (!station) {
    platform.diagnostics.Error("cannot list measurement folder " +
                               measurement_folder_shown(settings) + ": " + listing_error +
                               "; no picture is written");
    return outcome;
  }
  outcome.ChartsBegin(station->famiglia_stazione != 0);

  const std::vector<ChartJob> jobs = mode.Plan(settings);
  PassGate* gate = mode.Gate(settings, jobs, lock);
  std::vector<ChartWorkshop> drawers =
      workshops(platform, platform.drawers.size(), platform.files, settings, *station, minuti);
  PassReporter reporter(platform.diagnostics, mode.Progress());
  chart_pass(jobs, drawers, &reporter, gate, [&](ChartOutcome&& chart) {
    outcome.Add(chart);
    mode.Take(std::move(chart));
  });
  mode.End(settings, &outcome);
  return outcome;
}

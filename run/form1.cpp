// The load handler: the whole run, from the minute texts to the station page.
#include "run/form1.h"

#include "run/exclusive_run.h"
#include "run/plans.h"
#include "run/run_start.h"
#include "run/station_page.h"

RunOutcome Form1::Form_Load() {
  RunOutcome outcome(kPicturesOfRun, true);
  minuti = minute_texts();
  impostazioni = read_settings(station_folder_, platform_.files, platform_.diagnostics);
  const std::unique_ptr<FolderLock> run_lock = begin_exclusive_run(
      platform_.files, impostazioni, kLongestWaitForOtherRun, platform_.diagnostics);
  if (!run_lock) return outcome;
  // The one instant of the run: its days, its page's time and its metrics' timestamp.
  const std::chrono::sys_seconds run_time = platform_.clock.Now();
  tabella_giorni = fill_day_table(platform_.clock.Date());
  size_every_drawer(platform_);
  const std::optional<Station> stazione = station_of_run(platform_, impostazioni, &outcome);
  if (!stazione) return outcome;

  std::vector<ChartWorkshop> drawers = workshops(platform_, platform_.drawers.size(),
                                                 platform_.files, impostazioni, *stazione, minuti);
  PassReporter reporter(platform_.diagnostics, false);
  std::vector<ChartOutcome> charts;
  chart_pass(plan_run(impostazioni, tabella_giorni, options_.beside), drawers, &reporter, nullptr,
             [&](ChartOutcome&& chart) {
               outcome.Add(chart);
               charts.push_back(std::move(chart));
             });
  outcome.NextForecastReady(forecast_readable(platform_.files, impostazioni.cartella_previsioni,
                                              next_month_key(tabella_giorni.back().date)));
  if (options_.page) {
    outcome.PageWritten(
        write_station_page(platform_, impostazioni, charts, options_.beside, run_time));
  }
  return outcome;
}

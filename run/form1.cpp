// The load handler: the whole run, from the minute texts to the station page.
#include "run/form1.h"

#include "run/exclusive_run.h"
#include "run/plans.h"
#include "run/skeleton.h"
#include "run/station_page.h"
#include "run/station_status.h"

namespace {

// The run's part in the skeleton: the six days of the day table, then whether next month's
// forecast can be read, then the pages when asked. The window's settings and day table are
// filled as the skeleton reaches them.
class SixCharts : public RunMode {
 public:
  SixCharts(const Platform& platform, const RunOptions& options, Settings& impostazioni,
            DayTable& tabella_giorni)
      : platform_(platform),
        options_(options),
        impostazioni_(impostazioni),
        tabella_giorni_(tabella_giorni) {}

  RunOutcome Begin() const override { return RunOutcome(kPicturesOfRun, true); }

  void SettingsRead(const Settings& settings) override { impostazioni_ = settings; }

  // The one instant of the run, once it holds its lock: its days, its page's time and its
  // metrics' timestamp.
  std::vector<ChartJob> Plan(const Settings& settings) override {
    impostazioni_ = settings;
    run_time_ = platform_.clock.Now();
    tabella_giorni_ = fill_day_table(platform_.clock.Date());
    return plan_run(impostazioni_, tabella_giorni_, options_.beside);
  }

  void Take(ChartOutcome&& chart) override { charts_.push_back(std::move(chart)); }

  void End(const Settings&, RunOutcome* outcome) override {
    outcome->NextForecastReady(forecast_readable(platform_.files, impostazioni_.cartella_previsioni,
                                                 next_month_key(tabella_giorni_.back().date)));
    if (options_.page) {
      outcome->PageWritten(write_station_page(platform_, impostazioni_, charts_,
                                              outcome->newest_measurement(), options_.beside,
                                              run_time_, !outcome->archive_refused()));
    }
    WriteStatus(outcome);
  }

  // With the station page comes the status file, whenever the settings were read, once: at the
  // end of the run, under its lock, so that the runs' files tell of one run; and after the
  // skeleton for a run that stopped before its charts (another run holding the lock too long, a
  // measurement folder that cannot be listed), which tells so too.
  void WriteStatus(RunOutcome* outcome) {
    if (!options_.page || !impostazioni_.unreadable.empty() || status_told_) return;
    status_told_ = true;
    const RunStatus status = station_status(platform_, impostazioni_, *outcome, charts_,
                                            options_.beside, platform_.clock.Now());
    outcome->StatusWritten(write_station_status(platform_, impostazioni_, status));
  }

 private:
  const Platform& platform_;
  const RunOptions& options_;
  Settings& impostazioni_;
  DayTable& tabella_giorni_;
  std::chrono::sys_seconds run_time_{};
  std::vector<ChartOutcome> charts_;
  bool status_told_ = false;
};

}  // namespace

RunOutcome Form1::Form_Load() {
  minuti = minute_texts();
  SixCharts six_charts(platform_, options_, impostazioni, tabella_giorni);
  RunOutcome outcome = run_skeleton(platform_, station_folder_, minuti, six_charts);
  six_charts.WriteStatus(&outcome);
  return outcome;
}

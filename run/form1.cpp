// The load handler: the whole run, from the minute texts to the station page.
#include "run/form1.h"

#include "run/exclusive_run.h"
#include "run/plans.h"
#include "run/skeleton.h"
#include "run/station_page.h"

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
  }

 private:
  const Platform& platform_;
  const RunOptions& options_;
  Settings& impostazioni_;
  DayTable& tabella_giorni_;
  std::chrono::sys_seconds run_time_{};
  std::vector<ChartOutcome> charts_;
};

}  // namespace

RunOutcome Form1::Form_Load() {
  minuti = minute_texts();
  SixCharts six_charts(platform_, options_, impostazioni, tabella_giorni);
  return run_skeleton(platform_, station_folder_, minuti, six_charts);
}

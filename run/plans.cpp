// The charts a run and an archive redraw plan, as jobs for the chart pass.
#include "run/plans.h"

#include "output/output_files.h"

std::vector<ChartJob> plan_run(const Settings& settings, const DayTable& tabella_giorni,
                               BesideOutputs beside) {
  std::vector<ChartJob> jobs;
  // Chart n takes table element n-1 and files numbered n: index 1 gets plotM1.gif.
  for (int indice_giorno = 1; indice_giorno <= kChartsOfRun; ++indice_giorno) {
    const DayTexts& day = tabella_giorni[static_cast<std::size_t>(indice_giorno - 1)];
    jobs.push_back(
        {day,
         run_chart_files(settings.cartella_previsioni, settings.cartella_gif, indice_giorno, day),
         beside});
  }
  return jobs;
}

std::vector<ChartJob> plan_archive(const Settings& settings, const DayRange& days,
                                   BesideOutputs beside, int drawers) {
  using std::chrono::sys_days;
  std::vector<ChartJob> jobs;
  // Both ends of the range are included; a range whose start is after its end plans no jobs.
  for (sys_days giorno{days.from}; giorno <= sys_days{days.to}; giorno += std::chrono::days{1}) {
    const DayTexts day = day_texts(giorno);
    // With 3 drawers, jobs 0 to 4 get drawers 1, 2, 3, 1, 2. Each drawer number names its own
    // bitmap, so drawers working at once never share one. `drawers` must be at least 1.
    const int drawer = static_cast<int>(jobs.size()) % drawers + 1;
    jobs.push_back({day, archive_chart_files(settings.cartella_previsioni, day, drawer), beside});
  }
  return jobs;
}

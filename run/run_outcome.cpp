// What a run or an archive redraw did, tallied chart by chart.
#include "run/run_outcome.h"

void RunOutcome::ChartsBegin(const Station& station) {
  // all_written requires this flag, so a run stopped before its charts never counts as complete.
  charts_begun_ = true;
  station_ = station;
}

void RunOutcome::Add(const ChartOutcome& chart) {
  pictures_written_ += chart.pictures_written();
  // Once any chart leaves a file beside it unwritten, this flag stays false.
  files_beside_written_ = files_beside_written_ && chart.report.unwritten_beside.empty();
  const DayCount& count = chart.facts.count;
  // Per-chart counts and forecast tallies are kept only for six-chart runs.
  if (six_charts_) {
    chart_counts_.push_back(count);
    forecast_missing_ += chart.day.valori_previsione ? 0 : 1;
    forecast_generated_ +=
        chart.day.valori_previsione && chart.day.forecast_source != CurveSource::station ? 1 : 0;
  }
  // Keeps the latest time in any order: 17 July 23h stays ahead of a later-added 16 July 1h.
  if (count.newest_value_time && (!newest_ || *count.newest_value_time > *newest_)) {
    newest_ = count.newest_value_time;
  }
}

bool RunOutcome::all_written() const {
  return charts_begun_ && pictures_written_ == pictures_planned_ && files_beside_written_ &&
         page_written_ && files_written_ && !archive_refused_ && status_written_;
}

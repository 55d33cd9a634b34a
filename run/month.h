// --month: the table, CSV, JSON, chart and page of each month of a range, in the archive folder.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "run/command_line.h"
#include "run/platform.h"
#include "run/run_outcome.h"

/// The month that holds the day before the day of `now` (UT): the month a daily run completes.
std::chrono::year_month month_of_yesterday(std::chrono::sys_seconds now);

/// --month: settings (in `cartella_programma`, the station folder), lock and station as a run
/// takes them, then, for each month of `months` (the month of yesterday when nullopt), the
/// minute-00 measurements and the forecast read into its table (.txt), values (.csv), data
/// (.json), chart (.svg) and page (.html) in the archive folder; the pages of the month before
/// the first and after the last, where this program wrote them, are rewritten to link them.
/// Nothing else is written.
RunOutcome make_months(const Platform& platform, const std::string& cartella_programma,
                       std::optional<MonthRange> months);

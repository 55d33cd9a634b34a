// The month's page: its chart, its table, its files, its days' charts and its neighbours.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "output/archive_page.h"
#include "output/month_report.h"

/// What the month's page links besides its own files.
struct MonthPageLinks {
  /// The month's days whose files the archive holds, oldest first.
  std::vector<ArchivedDay> days;
  /// The months before and after that have a page.
  std::optional<std::chrono::year_month> previous;
  std::optional<std::chrono::year_month> next;
};

/// The page of `report` as an HTML document, in the look of the station and archive pages: the
/// chart (its SVG), a sentence when the month has no forecast, the table of values and
/// statistics as an HTML table, links to the month's table, CSV and JSON, to the daily charts
/// `links.days` the archive holds, to the archive page and to the previous and next months'
/// pages. Refers to no file but the archive folder's own. Its head names the program.
std::string month_page(const MonthReport& report, const MonthPageLinks& links);

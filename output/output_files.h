// The names of every file a run writes, in one place: the export, the files beside each
// picture, the station page, the check and the sweep of a killed run's leftovers all take
// them from here.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/day_data.h"
#include "output/export_report.h"
#include "platform/file_system.h"

/// The files the export of chart `numero` (1 to 6) of the day `day` writes: the temporary
/// bitmap "grafico<n>.bmp" in the forecast folder, the publication picture "plotM<n>.gif" and
/// the day's archive picture.
ChartFiles run_chart_files(const std::string& cartella_previsioni, const std::string& cartella_gif,
                           int numero, const DayTexts& day);

/// The files drawer `drawer` (1 to kMostDrawers) of an archive redraw writes for the day
/// `day`: a temporary bitmap of its own, "grafico0.bmp" for the first and "grafico0-<n>.bmp"
/// for drawer n of the others, so that it never shares one with a chart of a run or another
/// drawer, and the archive picture; no publication picture ("").
ChartFiles archive_chart_files(const std::string& cartella_previsioni, const DayTexts& day,
                               int drawer);

/// The kinds of file written of a chart: its picture and the files beside it.
enum class ChartFileKind { gif, json, svg };

/// Every kind, the picture first.
inline constexpr ChartFileKind kChartFileKinds[] = {ChartFileKind::gif, ChartFileKind::json,
                                                    ChartFileKind::svg};

/// The extension of the files of `kind`, with its point: ".gif", ".json", ".svg".
const char* extension(ChartFileKind kind);

/// The file of another kind beside a picture: "…/plotM3.gif" with `json` is "…/plotM3.json".
std::string beside(const std::string& picture, ChartFileKind kind);

/// The station page in the publication folder.
std::string station_page_file(const std::string& cartella_gif);

/// The status file beside the station page, status.json in the publication folder.
std::string status_file(const std::string& cartella_gif);

/// The archive folder, "previous_M3000F2_plots" in the forecast folder, with its separator.
std::string archive_folder(const std::string& cartella_previsioni);

/// The name of a day's files in the archive folder without their extension: the four-digit
/// year and the three-digit day of year, "2026184".
std::string archive_day_name(std::chrono::sys_days day);

/// A file of the archive folder as its name tells it.
struct ArchiveFile {
  std::chrono::sys_days day;
  ChartFileKind kind;
};

/// The day and kind an archive file's name gives, "2026184.gif" for the picture of 3 July
/// 2026: the name of a real day from 1900 on, as `archive_day_name` writes it, and the
/// extension of a kind; nullopt for any other name.
std::optional<ArchiveFile> parse_archive_name(std::string_view name);

/// The hidden file in the archive folder that records the station whose archive it is.
std::string archive_station_file(const std::string& cartella_previsioni);

/// The archive page in the archive folder.
std::string archive_page_file(const std::string& cartella_previsioni);

/// The kinds of file of a month in the archive folder: its table, CSV, JSON, chart and page.
enum class MonthFileKind { txt, csv, json, svg, html };

/// Every kind, the table first.
inline constexpr MonthFileKind kMonthFileKinds[] = {MonthFileKind::txt, MonthFileKind::csv,
                                                    MonthFileKind::json, MonthFileKind::svg,
                                                    MonthFileKind::html};

/// The name of the month's file of `kind` in the archive folder: "200907.txt" for July 2009.
std::string month_file_name(std::chrono::year_month month, MonthFileKind kind);

/// The month whose page `name` is ("200907.html"): a month from 1900 on; nullopt for any other
/// name.
std::optional<std::chrono::year_month> parse_month_page_name(std::string_view name);

/// Every name a run, a redraw, --month or --make-forecast writes in the publication, forecast
/// and archive folders. A process killed while it writes one leaves a temporary file, or a
/// bitmap, that the next run recognises from this table alone.
std::vector<WrittenNames> files_a_run_writes(const std::string& cartella_previsioni,
                                             const std::string& cartella_gif);

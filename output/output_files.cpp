// The names of every file a run writes, in one place.
#include "output/output_files.h"

#include <algorithm>

#include "platform/dates.h"
#include "platform/processors.h"
#include "platform/text_ops.h"

namespace {

using namespace std::string_literals;

// Ends with its separator, so that file names can be appended to the folder directly.
const std::string kArchiveFolder = "previous_M3000F2_plots/"s;  // in the forecast folder
const std::string kBitmap = "grafico"s;                         // n, in the forecast folder
const std::string kBitmapExtension = ".bmp"s;
// Followed by the chart number 1 to 6 and ".gif", for example "plotM3.gif".
const std::string kPublicationPicture = "plotM"s;  // n, in the publication folder
const std::string kStationPage = "index.html"s;    // in the publication folder
const std::string kStatusFile = "status.json"s;    // in the publication folder
const std::string kArchivePage = "index.html"s;    // in the archive folder
const std::string kArchiveStation = ".station"s;   // in the archive folder
// An archive file's name without its extension: four-digit year and three-digit day of year.
constexpr std::size_t kArchiveDayLength = 7;
// One digit class per character of the seven-character stem that kArchiveDayLength measures.
const std::string kDayOfYearPattern = "[0-9][0-9][0-9][0-9][0-9][0-9][0-9]"s;
// A month's files: four-digit year and two-digit month.
constexpr std::size_t kMonthNameLength = 6;
// "[01][0-9]" also admits months 00, 13 to 19, so this pattern is looser than
// parse_month_page_name.
const std::string kMonthPattern = "[0-9][0-9][0-9][0-9][01][0-9]"s;

const char* month_extension(MonthFileKind kind) {
  switch (kind) {
    case MonthFileKind::txt:
      return ".txt";
    case MonthFileKind::csv:
      return ".csv";
    case MonthFileKind::json:
      return ".json";
    case MonthFileKind::svg:
      return ".svg";
    case MonthFileKind::html:
      return ".html";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::string picture(const std::string& name) { return name + extension(ChartFileKind::gif); }

// The archive folder plus the day's name and ".gif": for 3 July 2026,
// "previous_M3000F2_plots/2026184.gif" inside the forecast folder.
std::string archive_picture(const std::string& cartella_previsioni, const DayTexts& day) {
  return archive_folder(cartella_previsioni) +
         picture(archive_day_name(std::chrono::sys_days{day.date}));
}

std::string bitmap(const std::string& cartella_previsioni, const std::string& name) {
  return cartella_previsioni + kBitmap + name + kBitmapExtension;
}

// True for an empty view, so callers check the length first.
bool all_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads decimal digits left to right, "2026" giving 2026; every caller passes at most four digits.
int number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = 10 * value + (c - '0');
  return value;
}

// The match is exact and case-sensitive, so ".GIF", ".gif.tmp" and "" give nullopt.
std::optional<ChartFileKind> kind_of_extension(std::string_view text) {
  for (const ChartFileKind kind : kChartFileKinds) {
    if (text == extension(kind)) return kind;
  }
  return std::nullopt;
}

// The bitmap names after "grafico": the charts' 0 to 6, and the further drawers' "0-2" up to
// "0-64".
std::vector<std::string> bitmap_patterns() {
  // "[0-6]" covers grafico0.bmp of the first archive drawer as well as grafico1 to grafico6 of a
  // run's charts.
  std::vector<std::string> names = {kBitmap + "[0-6]" + kBitmapExtension};
  // Starts at 2 because drawer 1 writes grafico0.bmp, which the first pattern already covers.
  for (int drawer = 2; drawer <= kMostDrawers; ++drawer) {
    names.push_back(kBitmap + "0-" + std::to_string(drawer) + kBitmapExtension);
  }
  return names;
}

}  // namespace

ChartFiles run_chart_files(const std::string& cartella_previsioni, const std::string& cartella_gif,
                           int numero, const DayTexts& day) {
  // For chart 3: "<forecast folder>grafico3.bmp", "<gif folder>plotM3.gif" and the day's archive
  // picture.
  return {bitmap(cartella_previsioni, std::to_string(numero)),
          cartella_gif + picture(kPublicationPicture + std::to_string(numero)),
          archive_picture(cartella_previsioni, day)};
}

ChartFiles archive_chart_files(const std::string& cartella_previsioni, const DayTexts& day,
                               int drawer) {
  // Drawer 1 gives "0", so grafico0.bmp; drawer 5 gives "0-5", so grafico0-5.bmp.
  const std::string name = drawer == 1 ? "0" : "0-" + std::to_string(drawer);
  return {bitmap(cartella_previsioni, name), "", archive_picture(cartella_previsioni, day)};
}

const char* extension(ChartFileKind kind) {
  switch (kind) {
    case ChartFileKind::gif:
      return ".gif";
    case ChartFileKind::json:
      return ".json";
    case ChartFileKind::svg:
      return ".svg";
  }
  return "";
}

std::string beside(const std::string& picture, ChartFileKind kind) {
  const std::string_view gif = extension(ChartFileKind::gif);
  // Drops as many trailing characters as ".gif" has (four) and appends the kind's extension:
  // "www/plotM3.gif" with json becomes "www/plotM3.json".
  return picture.substr(0, picture.size() - gif.size()) + extension(kind);
}

std::string station_page_file(const std::string& cartella_gif) {
  return cartella_gif + kStationPage;
}

std::string status_file(const std::string& cartella_gif) { return cartella_gif + kStatusFile; }

std::string archive_folder(const std::string& cartella_previsioni) {
  return cartella_previsioni + kArchiveFolder;
}

std::string archive_day_name(std::chrono::sys_days day) {
  // 3 July 2026 gives "2026" and day 184 padded to three digits, so "2026184".
  return zero_padded(static_cast<int>(std::chrono::year_month_day{day}.year()), 4) +
         zero_padded(day_of_year(day), 3);
}

std::optional<ArchiveFile> parse_archive_name(std::string_view name) {
  // substr clamps at the end of a short name, so a name under seven characters yields a short stem
  // that the size test rejects.
  const std::string_view stem = name.substr(0, kArchiveDayLength);
  if (stem.size() != kArchiveDayLength || !all_digits(stem)) return std::nullopt;
  // Everything after the stem must be exactly one extension, so "2026184" alone or
  // "2026184.gif.tmp" fails here.
  const auto kind = kind_of_extension(name.substr(kArchiveDayLength));
  const std::chrono::year year{number(stem.substr(0, 4))};
  // Any year before kFirstDay's year is refused, so "1899365.gif" gives nullopt.
  if (!kind || year < kFirstDay.year()) return std::nullopt;
  // Day 000, or day 366 of a common year such as 2026, yields no day here.
  const auto day = from_day_of_year(year, number(stem.substr(4)));
  if (!day) return std::nullopt;
  return ArchiveFile{*day, *kind};
}

std::string month_file_name(std::chrono::year_month month, MonthFileKind kind) {
  return zero_padded(static_cast<int>(month.year()), 4) +
         zero_padded(static_cast<unsigned>(month.month()), 2) + month_extension(kind);
}

std::optional<std::chrono::year_month> parse_month_page_name(std::string_view name) {
  const std::string_view stem = name.substr(0, kMonthNameLength);
  // The rest of the name must be exactly ".html", so another month file kind or a ".tmp" suffix is
  // refused.
  if (stem.size() != kMonthNameLength || !all_digits(stem) ||
      name.substr(kMonthNameLength) != month_extension(MonthFileKind::html)) {
    return std::nullopt;
  }
  // "200907" splits into year 2009 and month 7.
  const std::chrono::year_month month{
      std::chrono::year{number(stem.substr(0, 4))},
      std::chrono::month{static_cast<unsigned>(number(stem.substr(4)))}};
  // ok() refuses month 00 and months above 12.
  if (!month.ok() || month.year() < kFirstDay.year()) return std::nullopt;
  return month;
}

std::string archive_station_file(const std::string& cartella_previsioni) {
  return archive_folder(cartella_previsioni) + kArchiveStation;
}

std::string archive_page_file(const std::string& cartella_previsioni) {
  return archive_folder(cartella_previsioni) + kArchivePage;
}

std::vector<WrittenNames> files_a_run_writes(const std::string& cartella_previsioni,
                                             const std::string& cartella_gif) {
  // The publication folder's fixed names; the chart picture patterns are added to its kept list
  // below.
  WrittenNames publication{cartella_gif, {kStationPage, kStatusFile}, {}};
  WrittenNames archive{archive_folder(cartella_previsioni), {kArchivePage, kArchiveStation}, {}};
  // Each chart kind adds "plotM[1-6]" with its extension to the publication folder and the
  // seven-digit day pattern with its extension to the archive.
  for (const ChartFileKind kind : kChartFileKinds) {
    publication.kept.push_back(kPublicationPicture + "[1-6]" + extension(kind));
    archive.kept.push_back(kDayOfYearPattern + extension(kind));
  }
  for (const MonthFileKind kind : kMonthFileKinds) {
    archive.kept.push_back(kMonthPattern + month_extension(kind));
  }
  // The forecast files that --make-forecast writes, MMYYYY.txt.
  const WrittenNames forecasts{
      cartella_previsioni, {"[01][0-9][0-9][0-9][0-9][0-9].txt"}, bitmap_patterns()};
  return {publication, archive, forecasts};
}

// The check: what a run would find and write, found by the run's own skeleton on a file
// system that writes nothing, reported without writing anything.
#include "run/check.h"

#include <string>
#include <string_view>

#include "output/day_count.h"
#include "output/output_files.h"
#include "platform/dates.h"
#include "platform/dry_run_file_system.h"
#include "run/check_report.h"
#include "run/plans.h"
#include "run/skeleton.h"
#include "run/station_page.h"

namespace {

// `line` is the folder's line of the settings file, `folder` the folder it names.
FolderFinding check_folder(FileSystem& files, const std::string& label, const std::string& line,
                           const std::string& folder, bool written_into) {
  std::string notes;
  const auto note = [&notes](const std::string& text) {
    notes += (notes.empty() ? "" : "; ") + text;
  };
  if (line.empty()) note("the current directory");
  if (!line.empty() && !ends_with_folder_separator(line)) note("no final separator");
  switch (files.Kind(folder_named(folder))) {
    case PathKind::missing:
      note("missing");
      break;
    case PathKind::file:
      note("not a folder");
      break;
    case PathKind::folder:
      if (written_into) note("not writable");
      break;
    case PathKind::writable_folder:
      break;
  }
  return {label, line, notes};
}

// A first line may be anything, binary included: a long line is cut after `kept` bytes, so the
// report stays one line per item; the report shows control characters as escapes.
std::string printable(const std::string& text, std::size_t kept) {
  std::string shown = "\"";  // appended in steps, which GCC 12's -O3 does not misread
  shown += std::string_view(text).substr(0, kept);
  shown += text.size() > kept ? "\"..." : "\"";
  return shown;
}

// A recognised station's line is shown in full, as far as a line of the report goes. Of any
// other file, which may be whatever the measurement folder's first entry leads to (a link to
// a secret, for a check run as root), only as many bytes as a station's name is tried on.
std::string first_line_shown(const Station& station) {
  constexpr std::size_t kLineShown = 60;
  constexpr std::size_t kUnrecognisedShown = 4;
  return printable(station.first_line,
                   station.famiglia_stazione != 0 ? kLineShown : kUnrecognisedShown);
}

// Why the station file's first line cannot be shown.
std::string first_line_problem(FileSystem& files, const std::string& path) {
  std::string err;
  if (!files.Open(path, &err)) return "cannot read: " + err;
  return "none: the file is empty";
}

std::string forecast_finding(const DayData& day, const DayCount& count) {
  const std::string& nome = day.forecast_file;
  if (!day.valori_previsione) {
    return nome + ", cannot read: " + day.forecast_error + "; no forecast curve";
  }
  return nome + ", " + std::to_string(count.forecast_values) + " of 24 hourly values";
}

// The station lines of the report; `listing_error` is the run's error when the measurement
// folder cannot be listed, "" when it can. Files are named as on the first day checked.
void describe_station(FileSystem& files, const Settings& settings, const Station& station,
                      const std::string& listing_error, const DayTexts& first_day,
                      CheckReport* report) {
  if (!listing_error.empty()) {
    report->station = listing_error;
    return;
  }
  if (!station.primo_file.empty()) {
    const std::string path = settings.cartella_dati + station.primo_file;
    report->station_file = path;
    report->first_line =
        station.first_line_read ? first_line_shown(station) : first_line_problem(files, path);
  }
  report->station_recognised = station.famiglia_stazione != 0;
  if (station.famiglia_stazione != 0) {
    report->station = "family " + std::to_string(station.famiglia_stazione) +
                      ", files named like " +
                      nome_file_misura(station, settings.cartella_dati, first_day.chiave_mese,
                                       first_day.giorno_anno, 0, minute_texts()(60));
    return;
  }
  const std::string cartella = "measurement folder " + measurement_folder_shown(settings);
  const std::string why = station.primo_file.empty() ? cartella + " holds no file"
                          : station.first_line_read  ? "no known station name begins the first line"
                                                     : "the first line cannot be read";
  report->station = "not recognised: " + why + "; no measured values would be drawn";
}

// A picture the report calls written is one the run's export would write, as far as the
// folders can tell beforehand.
DayFinding day_finding(const ChartOutcome& chart) {
  const DayCount& count = chart.facts.count;
  DayFinding day;
  day.date = chart.day.data_grafico;
  day.forecast = forecast_finding(chart.day, count);
  day.measurements = count;
  for (const auto& [picture, finding] : {std::pair{&chart.files.publication, &day.publication},
                                         std::pair{&chart.files.archive, &day.archive}}) {
    finding->path = picture->empty() ? "" : *picture;
    finding->problem = chart.report.reason_unwritten(*picture);
  }
  return day;
}

// Without a station no measurement is read, and what stops a run before its charts (`stop`,
// "" for nothing) costs every picture.
void apply_start(bool station_recognised, const std::string& stop, DayFinding* day) {
  if (!station_recognised) day->measurements.reset();
  if (stop.empty()) return;
  for (PictureFinding* picture : {&day->publication, &day->archive}) picture->problem = stop;
}

// Notes the month of `day` when its forecast cannot be read, once for the month.
void note_missing_forecast(const DayData& day, std::vector<MissingForecast>* missing) {
  if (day.valori_previsione) return;
  for (const MissingForecast& noted : *missing) {
    if (noted.file == day.forecast_file) return;
  }
  missing->push_back({day.forecast_file, day.forecast_error, spoken_month(day.date)});
}

// The pages of a run with --page, each with what would keep the run from writing it.
std::vector<PageFinding> page_findings(FileSystem& files, const Settings& settings) {
  const std::string station = station_page_file(settings.cartella_gif);
  const std::string archive = archive_page_file(settings.cartella_previsioni);
  if (pages_share_file(files, settings)) {
    return {{"station", station, page_place_problem(files, station)},
            {"archive", archive, "the same file as the station page"}};
  }
  return {{"station", station, page_place_problem(files, station)},
          {"archive", archive, page_place_problem(files, archive)}};
}

// The check's part in the skeleton: the charts of a run (or of a redraw) made on the dry-run
// file system, past whatever would stop a run, and the report built from their outcomes and
// the skeleton's early stops. The folders are looked at on the real file system, as they are.
class CheckedRun : public RunMode {
 public:
  CheckedRun(const Platform& real, const std::optional<DayRange>& archive, bool page)
      : real_(real), archive_(archive), page_(page) {
    report_.archive = archive.has_value();
  }

  RunOutcome Begin() const override { return RunOutcome(0, false); }

  std::vector<ChartJob> Plan(const Settings& settings) override {
    std::vector<ChartJob> jobs = archive_
                                     ? plan_archive(settings, *archive_, {}, 1)
                                     : plan_run(settings, fill_day_table(real_.clock.Date()), {});
    first_day_ = jobs.front().day;
    return jobs;
  }

  // A redraw's check may go through decades: of each chart only its finding is kept.
  void Take(ChartOutcome&& chart) override {
    report_.days.push_back(day_finding(chart));
    if (!archive_) note_missing_forecast(chart.day, &report_.forecasts_missing);
  }

  void End(const Settings& settings, RunOutcome* outcome) override {
    describe_settings(settings);
    describe_station(real_.files, settings, outcome->station(), outcome->stops().station,
                     first_day_, &report_);
    for (DayFinding& day : report_.days) {
      apply_start(outcome->station_recognised(), outcome->stops().first(), &day);
    }
    if (page_ && !archive_) report_.pages = page_findings(real_.files, settings);
    settings_clean_ = settings.clean;
    archive_ours_ = !outcome->archive_refused();
  }

  bool Rehearsal() const override { return true; }

  const CheckReport& report() const { return report_; }
  /// Whether a run would write every picture and page without a warning, with the station
  /// recognised from the folder's file, every month's forecast read and the archive its own.
  bool clean() const {
    return report_.pictures_written() == report_.pictures_planned() && settings_clean_ &&
           !report_.station_file_unrecognised() && report_.pages_written() &&
           report_.forecasts_missing.empty() && archive_ours_;
  }

 private:
  void describe_settings(const Settings& settings) {
    report_.settings_file = settings_file(settings);
    if (!settings.unreadable.empty()) {
      report_.settings_problem =
          "cannot read: " + settings.unreadable + "; every folder is the current directory";
    }
    report_.folders = {check_folder(real_.files, "forecast", settings.forecast_line,
                                    settings.cartella_previsioni, true),
                       check_folder(real_.files, "measurement", settings.measurement_line,
                                    settings.cartella_dati, false),
                       check_folder(real_.files, "publication", settings.publication_line,
                                    settings.cartella_gif, !archive_)};
  }

  const Platform& real_;
  std::optional<DayRange> archive_;
  bool page_;
  DayTexts first_day_;
  CheckReport report_;
  bool settings_clean_ = false;
  bool archive_ours_ = true;
};

}  // namespace

// One drawer: the dry-run file system keeps what is written for one writer at a time.
bool verifica(const Platform& platform, const std::string& cartella_programma, std::ostream& out,
              const std::optional<DayRange>& archive, bool page) {
  DryRunFileSystem nothing_written(platform.files);
  const Platform dry_run{
      {platform.drawers.front()}, nothing_written, platform.clock, platform.diagnostics};
  CheckedRun checked(platform, archive, page);
  run_skeleton(dry_run, cartella_programma, minute_texts(), checked);
  write_check_report(checked.report(), out);
  return checked.clean();
}

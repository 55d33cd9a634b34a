// --month: the table, CSV, JSON, chart and page of each month of a range, in the archive folder.
#include "run/month.h"

#include <algorithm>
#include <set>
#include <vector>

#include "output/archive_page.h"
#include "output/month_chart.h"
#include "output/month_page.h"
#include "output/month_report.h"
#include "output/output_files.h"
#include "output/page_guard.h"
#include "platform/dates.h"
#include "run/skeleton.h"

namespace {

using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year_month;

// What the archive folder holds that the months' pages link: the days' files and the months'
// pages, from one listing.
struct ArchiveHoldings {
  // links_of searches this with lower_bound by day, so it must be in ascending day order.
  std::vector<ArchivedDay> days;
  std::set<year_month> month_pages;
};

// The month's part in the skeleton: no chart; after the (empty) pass, the months' files.
class Months : public RunMode {
 public:
  Months(const Platform& platform, MonthRange months) : platform_(platform), months_(months) {}

  RunOutcome Begin() const override { return RunOutcome(0, false); }
  void Recognised(const Station& station) override { station_ = station; }
  std::vector<ChartJob> Plan(const Settings&) override { return {}; }

  // The order matters: the archive is listed once, the range's months are added to the pages
  // linked, each month is written, and only then are existing neighbour pages rewritten.
  void End(const Settings& settings, RunOutcome* outcome) override {
    // archive(), report_of and the writers all read settings_, so they may run only from within
    // End, while `settings` lives.
    settings_ = &settings;
    if (station_.famiglia_stazione == 0) {
      platform_.diagnostics.Warning(
          "station not recognised: " + why_not_recognised(settings, station_) +
          "; the months have no measured values");
    }
    const std::optional<ArchiveHoldings> holdings = list_archive();
    // Without a listing the pages' links cannot be known, so nothing at all is written and the
    // outcome fails.
    if (!holdings) {
      outcome->FilesWritten(false);
      return;
    }
    // The range's months count as pages before they are written, so a month in the range links to
    // its neighbours in the range: with March to May, April links to both.
    std::set<year_month> pages = holdings->month_pages;
    for (year_month month = months_.from; month <= months_.to; month += months{1}) {
      pages.insert(month);
    }
    // If `from` is after `to`, no month is written.
    for (year_month month = months_.from; month <= months_.to; month += months{1}) {
      outcome->FilesWritten(write_month(month, *holdings, pages));
    }
    // Only the month just before and just after the range can gain a link. With March to May and a
    // February page present, February is rewritten so that its next link reaches March. Months
    // further off keep their links.
    for (const year_month neighbour : {months_.from - months{1}, months_.to + months{1}}) {
      if (holdings->month_pages.contains(neighbour)) {
        outcome->FilesWritten(rewrite_page(neighbour, *holdings, pages));
      }
    }
  }

 private:
  std::string archive() const { return archive_folder(settings_->cartella_previsioni); }

  std::optional<ArchiveHoldings> list_archive() const {
    ArchivedDays days;
    ArchiveHoldings holdings;
    std::string err;
    const bool listed = platform_.files.List(
        archive(), [&days](std::string_view name) { days.Add(name); }, &err);
    if (!listed) {
      platform_.diagnostics.Error("cannot list archive folder " + archive() + ": " + err +
                                  "; no month's file is written");
      return std::nullopt;
    }
    holdings.days = days.Days();
    holdings.month_pages = days.MonthPages();
    return holdings;
  }

  // A neighbour's missing forecast was told when its own files were written.
  MonthReport report_of(year_month month, bool warn) {
    // The month's values are read anew for each call, from the forecast and data folders of the
    // settings.
    MonthValues values =
        read_month(platform_.files,
                   {settings_->cartella_previsioni, settings_->cartella_dati, month}, station_);
    if (warn && !values.forecast) {
      platform_.diagnostics.Warning(
          "cannot read forecast file " +
          forecast_file_of(settings_->cartella_previsioni, month_key(month)) + ": " +
          values.forecast_error + "; month " + format_month(month) + " has no forecast");
    }
    return month_report(std::move(values), station_);
  }

  static MonthPageLinks links_of(year_month month, const ArchiveHoldings& holdings,
                                 const std::set<year_month>& pages) {
    MonthPageLinks links;
    const sys_days first{month / 1};
    const sys_days last{month / std::chrono::last};
    // With July 2009, every archived day from 1 to 31 July is linked; the search starts at the
    // first day not before 1 July and stops at the first after 31 July.
    const auto from =
        std::lower_bound(holdings.days.begin(), holdings.days.end(), first,
                         [](const ArchivedDay& day, sys_days d) { return day.day < d; });
    for (auto day = from; day != holdings.days.end() && day->day <= last; ++day) {
      links.days.push_back(*day);
    }
    // A link is set only to a month that has a page or will have one in this run.
    if (pages.contains(month - months{1})) links.previous = month - months{1};
    if (pages.contains(month + months{1})) links.next = month + months{1};
    return links;
  }

  bool write(year_month month, MonthFileKind kind, const std::string& text) {
    const std::string path = archive() + month_file_name(month, kind);
    std::string err;
    // Each file is written with Durability::kFlushed; a failure is reported with its path and
    // returns false.
    if (platform_.files.WriteFile(path, text.data(), text.size(), Durability::kFlushed, &err)) {
      return true;
    }
    platform_.diagnostics.Error("cannot write " + path + ": " + err);
    return false;
  }

  // A page is written only over a page of this program, as the station page is.
  bool write_page(year_month month, const MonthReport& report, const MonthPageLinks& links) {
    const std::string path = archive() + month_file_name(month, MonthFileKind::html);
    const std::string problem = page_not_ours(platform_.files, path);
    // An empty problem means the path holds no page another maker wrote, so it may be overwritten.
    if (!problem.empty()) {
      platform_.diagnostics.Error(path + " is " + problem + "; it is left as it is");
      return false;
    }
    return write(month, MonthFileKind::html, month_page(report, links));
  }

  bool write_month(year_month month, const ArchiveHoldings& holdings,
                   const std::set<year_month>& pages) {
    const MonthReport report = report_of(month, true);
    // Each write is placed before `&& written`, so that a failed earlier file does not
    // short-circuit the later writes. The result is false if any of the five fails.
    bool written = write(month, MonthFileKind::txt, month_table(report));
    written = write(month, MonthFileKind::csv, month_csv(report)) && written;
    written = write(month, MonthFileKind::json, month_json(report)) && written;
    written = write(month, MonthFileKind::svg, month_svg(report)) && written;
    // The page uses the same report as the four files, so it shows what they show.
    return write_page(month, report, links_of(month, holdings, pages)) && written;
  }

  // A neighbour's page is made again from its month's files, so that it shows what its table
  // shows when it was written from the same files.
  bool rewrite_page(year_month month, const ArchiveHoldings& holdings,
                    const std::set<year_month>& pages) {
    return write_page(month, report_of(month, false), links_of(month, holdings, pages));
  }

  const Platform& platform_;
  MonthRange months_;
  Station station_;
  // Null until End sets it.
  const Settings* settings_ = nullptr;
};

}  // namespace

year_month month_of_yesterday(std::chrono::sys_seconds now) {
  // now is floored to its day before a day is taken off. For example, 1 August 2026 at 00:30 gives
  // 31 July, so the month is July 2026.
  const std::chrono::year_month_day yesterday{std::chrono::floor<std::chrono::days>(now) -
                                              std::chrono::days{1}};
  return yesterday.year() / yesterday.month();
}

RunOutcome make_months(const Platform& platform, const std::string& cartella_programma,
                       std::optional<MonthRange> months) {
  const year_month yesterday = month_of_yesterday(platform.clock.Now());
  // Without a range, the one month of yesterday is made, which on the first of a month is the
  // month just ended.
  Months mode(platform, months.value_or(MonthRange{yesterday, yesterday}));
  return run_skeleton(platform, cartella_programma, minute_texts(), mode);
}

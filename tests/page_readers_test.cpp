// The station page and the archive page as their readers meet them: in a browser, behind the
// web server as the package's example configures it, and as the run's own clock finds the
// station's data.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/dates.h"
#include "tests/support/browser.h"
#include "tests/support/needed_program.h"
#include "tests/support/run_program.h"
#include "tests/support/web_server.h"
#include "testsupport/png_reader.h"
#include "testsupport/temp_dir.h"
#include "testsupport/xml_tree.h"

namespace {

using namespace std::chrono;
using Names = std::vector<std::string>;
using sys_minutes = sys_time<minutes>;
namespace fs = std::filesystem;

const std::string kArchive = "forecast/previous_M3000F2_plots";

// "2026184": the archive's name of a day, without its extension.
std::string archive_stem(sys_days day) {
  const year_month_day date{day};
  char stem[16];
  std::snprintf(stem, sizeof stem, "%04d%03d", static_cast<int>(date.year()),
                static_cast<int>((day - sys_days{date.year() / January / 1}).count() + 1));
  return stem;
}

// The days of the year before the sample week, archived by earlier runs: a GIF each but on
// four days, an SVG each, a data file on the first of each month.
const sys_days kArchiveFrom = sys_days{2025y / July / 1};
const sys_days kSampleWeek = sys_days{2026y / June / 28};
bool without_picture(sys_days day) {
  return day == sys_days{2025y / December / 25} ||
         (day >= sys_days{2026y / February / 14} && day <= sys_days{2026y / February / 16});
}

// The sample station after a run of --svg --json --page on its week, with a year of archive
// before it and the archive published as "archive" beside the station page.
class SampleArchive : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    station_ = new TempDir;
    fs::copy(KURVO_EXAMPLES, station_->path(), fs::copy_options::recursive);
    for (sys_days date = kArchiveFrom; date < kSampleWeek; date += days{1}) {
      const std::string stem = kArchive + "/" + archive_stem(date);
      if (!without_picture(date)) station_->write(stem + ".gif", "GIF89a");
      station_->write(stem + ".svg", "<svg/>");
      if (year_month_day{date}.day() == day{1}) station_->write(stem + ".json", "{}");
    }
    fs::create_directory_symlink("../forecast/previous_M3000F2_plots", *station_ / "www/archive");
    outcome_ = run_program(*station_, "--date 2026-07-03 --svg --json --page");
  }
  static void TearDownTestSuite() { delete station_; }

  static const TempDir& station() { return *station_; }
  // The archive page as a reader of the station page reaches it, through the link.
  static std::string archive_page() { return *station_ / "www/archive/index.html"; }

  static TempDir* station_;
  static Outcome outcome_;
};

TempDir* SampleArchive::station_ = nullptr;
Outcome SampleArchive::outcome_;

TEST_F(SampleArchive, TheArchivePageListsEveryDayNewestFirstAndTheDaysWithoutPicture) {
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  EXPECT_EQ(outcome_.out + outcome_.err, "");
  const Names page = elements_of(station().read(kArchive + "/index.html"), true);
  const auto has = [&page](const std::string& element) {
    return std::find(page.begin(), page.end(), element) != page.end();
  };
  EXPECT_TRUE(
      has("p : Every day from 2025-07-01 to 2026-07-03, newest first: 368 days, 4 "
          "without a picture. Each day links its chart (GIF) and, where the archive "
          "holds them, its SVG and its data (JSON)."));
  EXPECT_EQ(std::count(page.begin(), page.end(), "small : no picture"), 4);
  Names captions;
  for (const std::string& e : page) {
    if (e.rfind("caption : ", 0) == 0 || e.rfind("h2 : ", 0) == 0)
      captions.push_back(e.substr(e.find(" : ") + 3));
  }
  EXPECT_EQ(captions,
            (Names{"2026", "July 2026", "June 2026", "May 2026", "April 2026", "March 2026",
                   "February 2026", "January 2026", "2025", "December 2025", "November 2025",
                   "October 2025", "September 2025", "August 2025", "July 2025"}));
  EXPECT_TRUE(has("a href=2026184.gif aria-label=3 July 2026, GIF : 3"));
  EXPECT_TRUE(has("a href=2026184.json aria-label=3 July 2026, JSON : JSON"));
  EXPECT_TRUE(has("a href=../index.html : The station page: the last six days"));
}

// Which file a path names now: a replacing write makes a new one.
ino_t file_at(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The archive changes once a day: a run that finds the page showing its days leaves it.
TEST(ArchivePageOfRuns, IsRewrittenWhenTheArchivedDaysChangeAlone) {
  TempDir station;
  fs::copy(KURVO_EXAMPLES, station.path(), fs::copy_options::recursive);
  const std::string page = station / (kArchive + "/index.html");
  ASSERT_EQ(run_program(station, "--date 2026-07-03 --page").status, 0);
  const ino_t first = file_at(page);
  ASSERT_EQ(run_program(station, "--date 2026-07-03 --page --svg").status, 0);
  EXPECT_NE(file_at(page), first);  // an SVG for each day
  const ino_t second = file_at(page);
  ASSERT_EQ(run_program(station, "--date 2026-07-03 --page --svg").status, 0);
  EXPECT_EQ(file_at(page), second);
  ASSERT_EQ(run_program(station, "--date 2026-07-04 --page --svg").status, 0);
  EXPECT_NE(file_at(page), second);
  EXPECT_NE(station.read(kArchive + "/index.html")
                .find("<a href=\"2026185.gif\" aria-label=\"4 July 2026, GIF\">4</a>"),
            std::string::npos);
}

// Every address of either page, as the browser resolves it, is a file on disk; the station
// page's archive link is the archive page, whose own link leads back.
TEST_F(SampleArchive, EveryLinkOfBothPagesResolvesToAFileOnDisk) {
  KURVO_NEEDS_PROGRAM("chromium");
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  const char* kAddresses =
      "[...document.querySelectorAll('a[href],img[src]')].map(e => e.href || e.src).join(' ')";
  const std::string station_page = station() / "www/index.html";
  for (const std::string& page : {station_page, archive_page()}) {
    std::istringstream addresses(browser_evaluate(page, kAddresses));
    int links = 0;
    for (std::string address; addresses >> address; ++links) {
      ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
      const std::string path = address.substr(7);
      EXPECT_TRUE(fs::is_regular_file(path)) << path;
      if (path.ends_with("archive/index.html")) {
        EXPECT_TRUE(fs::equivalent(path, station() / (kArchive + "/index.html"))) << path;
      } else if (path.ends_with("index.html")) {
        EXPECT_TRUE(fs::equivalent(path, station_page)) << path;
      }
    }
    // The station page: six pictures, six data files and the archive; the archive page: a
    // GIF for 364 days, an SVG for 368, the data of 12 first days and the six of the week,
    // and the station page.
    EXPECT_EQ(links, page == station_page ? 13 : 364 + 368 + 18 + 1) << page;
  }
}

struct View {
  const char* name;
  BrowserView view;
  int columns;  // months side by side
};

void PrintTo(const View& v, std::ostream* out) { *out << v.name; }

class ArchiveInBrowser : public SampleArchive, public ::testing::WithParamInterface<View> {};

// The months side by side as the width allows, nothing wider than the window, the colours of
// the reader's mode.
TEST_P(ArchiveInBrowser, FitsTheWindowInTheReadersMode) {
  KURVO_NEEDS_PROGRAM("chromium");
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  const View& v = GetParam();
  const std::string layout = browser_evaluate(
      archive_page(),
      "[document.documentElement.scrollWidth, innerWidth, new Set([...document"
      ".querySelector('.months').querySelectorAll('table')].map(t => t.getBoundingClientRect()"
      ".left)).size].join(',')",
      v.view);
  int page_width = 0;
  int window_width = 0;
  int columns = 0;
  ASSERT_EQ(std::sscanf(layout.c_str(), "%d,%d,%d", &page_width, &window_width, &columns), 3)
      << layout;
  EXPECT_EQ(window_width, v.view.width);
  EXPECT_LE(page_width, window_width);
  EXPECT_EQ(columns, v.columns);

  const std::string shot = station() / (std::string(v.name) + ".png");
  ASSERT_TRUE(browser_screenshot(archive_page(), v.view, shot));
  const DecodedPng png = read_png(shot);
  fs::remove(shot);
  const Colour background = png.at(2, 2);
  const int darkest = std::min({red_of(background), green_of(background), blue_of(background)});
  const int lightest = std::max({red_of(background), green_of(background), blue_of(background)});
  if (v.view.dark) {
    EXPECT_LT(lightest, 40) << std::hex << background;
  } else {
    EXPECT_GE(darkest, 220) << std::hex << background;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleArchive, ArchiveInBrowser,
                         ::testing::Values(View{"Desktop", {1000, 1700, false}, 3},
                                           View{"DesktopDark", {1000, 1700, true}, 3},
                                           View{"Phone", {360, 2800, false}, 1},
                                           View{"PhoneDark", {360, 2800, true}, 1}),
                         [](const ::testing::TestParamInfo<View>& info) {
                           return info.param.name;
                         });

// Eleven minutes of the browser's time on the station page: reloaded at five and at ten
// minutes, unless the reader pressed its button at once; without scripts, neither the
// button nor a reload.
TEST_F(SampleArchive, TheStationPageReloadsUntilTheReaderStopsIt) {
  KURVO_NEEDS_PROGRAM("chromium");
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  const std::string page = station() / "www/index.html";
  BrowserView view{360, 800, false, 660'000};
  // The loads so far, the pictures shown by the last, the control's display, its words and
  // its button's.
  const std::string control =
      " + ' ' + [...document.images].filter(i => i.complete && i.naturalWidth > 0).length + "
      "' ' + getComputedStyle(document.getElementById('reloading')).display + ' ' + "
      "document.querySelector('#reloading span').textContent + ' ' + "
      "document.querySelector('#reloading button').textContent";
  const std::string loads = "(top.loads = (top.loads || 0) + 1)" + control;
  const std::string pressed =
      "(top.loads = (top.loads || 0) + 1, top.loads === 1 && "
      "document.querySelector('#reloading button').click(), top.loads)" +
      control;
  EXPECT_EQ(browser_evaluate(page, loads, view),
            "3 6 block The page reloads every 5 minutes. Stop reloading");
  EXPECT_EQ(browser_evaluate(page, pressed, view),
            "1 6 block Reloading stopped. Reload every 5 minutes");
  view.scripts = false;
  EXPECT_EQ(browser_evaluate(page, loads, view),
            "1 6 none The page reloads every 5 minutes. Stop reloading");
}

// The checker itself: a page that refreshes itself, and whose text is dim in dark mode alone,
// fails as the reader's mode shows it.
TEST(WcagViolations, NameEachRuleAPageFailsInTheReadersMode) {
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("axe-core");
  TempDir folder;
  folder.write("page.html",
               "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
               "<meta http-equiv=\"refresh\" content=\"300\"><title>A page</title><style>"
               "@media (prefers-color-scheme:dark){body{background:#000;color:#444}}</style>"
               "</head><body><p>Words</p></body></html>");
  const auto rules = [&folder](bool dark) {
    Names found;
    for (const std::string& violation : wcag_violations(folder / "page.html", {360, 600, dark})) {
      found.push_back(violation.substr(0, violation.find(':')));
    }
    return found;
  };
  EXPECT_EQ(rules(false), Names{"meta-refresh"});
  const Names dark = rules(true);
  EXPECT_EQ(dark, (Names{"color-contrast", "meta-refresh"}));
  EXPECT_FALSE(fs::exists(folder / ".probe.html"));
}

class PagesInBrowser : public SampleArchive, public ::testing::WithParamInterface<View> {};

// Both pages meet WCAG 2.1 levels A and AA as axe-core checks them, in either mode and at
// either width; the lines it prints name the element and why.
TEST_P(PagesInBrowser, PassAxeCoreChecksOfWcag21LevelAA) {
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("axe-core");
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  for (const std::string& page : {station() / "www/index.html", archive_page()}) {
    const Names violations = wcag_violations(page, GetParam().view);
    EXPECT_EQ(violations, Names{}) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleArchive, PagesInBrowser,
                         ::testing::Values(View{"Desktop", {1000, 1700, false}, 0},
                                           View{"DesktopDark", {1000, 1700, true}, 0},
                                           View{"Phone", {360, 2800, false}, 0},
                                           View{"PhoneDark", {360, 2800, true}, 0}),
                         [](const ::testing::TestParamInfo<View>& info) {
                           return info.param.name;
                         });

// The package's example nginx location, for the station folder /srv/m3000f2/rome, serving
// `station` instead.
std::string shipped_nginx_location(const TempDir& station) {
  std::ifstream example(KURVO_NGINX_EXAMPLE);
  std::stringstream text;
  text << example.rdbuf();
  std::string location = text.str();
  const std::string folder = "/srv/m3000f2/rome/";
  for (std::size_t at; (at = location.find(folder)) != std::string::npos;) {
    location.replace(at, folder.size(), station.path() + "/");
  }
  return location;
}

TEST_F(SampleArchive, TheShippedNginxLocationServesBothPagesAndTheArchiveThroughTheLink) {
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("nginx");
  KURVO_NEEDS_PROGRAM("curl");
  ASSERT_EQ(outcome_.status, 0) << outcome_.err;
  const std::string site = shipped_nginx_location(station());
  ASSERT_NE(site.find("alias " + station().path() + "/www/;"), std::string::npos) << site;
  const WebServer server(site);
  ASSERT_TRUE(server.ready()) << server.log();

  // A reader's browser follows the station page's link to the archive page.
  const Names page = elements_of(browser_dom(server.url("/m3000f2/rome/")), true);
  ASSERT_NE(
      std::find(page.begin(), page.end(), "a href=archive/index.html : Archive: every day's chart"),
      page.end());
  const Names archive =
      elements_of(browser_dom(server.url("/m3000f2/rome/archive/index.html")), true);
  EXPECT_NE(std::find(archive.begin(), archive.end(),
                      "title : M(3000)F2 archive, Rome       synthetic sample station, not real "
                      "data"),
            archive.end());

  struct Served {
    std::string path;
    int status;
    std::string type;
    std::string file;  // what it serves, in the station folder
  };
  const Served served[] = {
      {"/m3000f2/rome/archive/", 200, "text/html", kArchive + "/index.html"},
      {"/m3000f2/rome/archive/2026184.gif", 200, "image/gif", kArchive + "/2026184.gif"},
      {"/m3000f2/rome/archive/2026184.svg", 200, "image/svg+xml", kArchive + "/2026184.svg"},
      {"/m3000f2/rome/archive/2026184.json", 200, "application/json", kArchive + "/2026184.json"},
      {"/m3000f2/rome/", 200, "text/html", "www/index.html"},
  };
  for (const Served& s : served) {
    const HttpResponse response = http_get(server.url(s.path));
    EXPECT_EQ(response.status, s.status) << s.path;
    EXPECT_EQ(response.content_type.substr(0, s.type.size()), s.type) << s.path;
    EXPECT_EQ(response.body, station().read(s.file)) << s.path;
  }
}

// Sets TZ to UTC, as the units and the crontab do, for the runs made while it lives.
class UniversalTimeZone {
 public:
  UniversalTimeZone() {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", "UTC", 1);
  }
  ~UniversalTimeZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
  }

 private:
  std::optional<std::string> old_;
};

// The time now, to the minute, after waiting out the last minute of a day, so that a run
// started now takes the same day as today.
sys_minutes this_minute_of_a_day() {
  const auto now = system_clock::now();
  const auto midnight = ceil<days>(now);
  if (midnight - now < minutes{1}) std::this_thread::sleep_until(midnight + seconds{1});
  return floor<minutes>(system_clock::now());
}

// A station of family 4 whose only measurements are those at `times`.
void make_station_measuring_at(const TempDir& station, const std::vector<sys_minutes>& times) {
  make_station_folder(station);
  for (const sys_minutes time : times) {
    const sys_days day = floor<days>(time);
    const hh_mm_ss clock{time - day};
    char name[64];
    std::snprintf(name, sizeof name, "data/RM041_%s%02d%02d00.TXT", archive_stem(day).c_str(),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    station.write(name, "Rome  station\n\n\n\nM(3000)F2       2.95\n");
  }
}

// The elements of the page as Chromium holds it that tell when the station last measured.
Names freshness_of(const TempDir& station) {
  Names freshness;
  for (const std::string& e : elements_of(browser_dom(station / "www/index.html"), true)) {
    if (e.rfind("p class=stale", 0) == 0 || e.rfind("p : Newest", 0) == 0 ||
        e.rfind("p : No measurement", 0) == 0) {
      freshness.push_back(e);
    }
  }
  return freshness;
}

std::string minute_text(sys_minutes time) {
  const sys_days day = floor<days>(time);
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d:%02d UT", format_date(day).c_str(),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return text;
}

// A run of today, without --date, in UTC, two and a half hours after the last measurement
// (yesterday's, early in the day).
TEST(StaleNotice, TellsAReaderWhenTheStationLastMeasured) {
  KURVO_NEEDS_PROGRAM("chromium");
  const UniversalTimeZone utc;
  TempDir station;
  const sys_minutes now = this_minute_of_a_day();
  const sys_minutes newest = now - 2h - 30min;
  make_station_measuring_at(station, {newest - 15min, newest});
  const Outcome outcome = run_program(station, "--page");
  ASSERT_EQ(outcome.status, 0) << outcome.err;

  // The run may have begun a minute after the test read the clock.
  const auto notice = [&newest](int minutes_over) {
    return "p class=stale : Stale data: no measurement for 2 hours " +
           std::to_string(minutes_over) + " minutes; the newest was taken " + minute_text(newest) +
           ".";
  };
  const Names freshness = freshness_of(station);
  ASSERT_EQ(freshness.size(), 1u);
  EXPECT_TRUE(freshness[0] == notice(30) || freshness[0] == notice(31)) << freshness[0];

  // It stands out at the top, in its own colours.
  ASSERT_TRUE(
      browser_screenshot(station / "www/index.html", {1000, 600, false}, station / "page.png"));
  const DecodedPng shot = read_png(station / "page.png");
  int border = 0;
  for (int row = 0; row < 150; ++row) {
    for (int column = 0; column < 100; ++column) {
      const Colour c = shot.at(column, row);
      border += red_of(c) >= 190 && green_of(c) <= 30 && blue_of(c) <= 30;
    }
  }
  EXPECT_GT(border, 100);
}

TEST(StaleNotice, IsAbsentWhileMeasurementsArriveAndForADayInThePast) {
  KURVO_NEEDS_PROGRAM("chromium");
  TempDir station;
  const sys_minutes now = this_minute_of_a_day();
  make_station_measuring_at(station, {now});
  // --date naming the UT day of the run is that day, as a run without it.
  const Outcome outcome = run_program(station, "--page --date " + format_date(floor<days>(now)));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(freshness_of(station), Names{"p : Newest measurement taken " + minute_text(now) + "."});

  // The sample week ended months before this run: a finished day, not a stale one.
  TempDir sample;
  fs::copy(KURVO_EXAMPLES, sample.path(), fs::copy_options::recursive);
  ASSERT_EQ(run_program(sample, "--page --date 2026-07-03").status, 0);
  EXPECT_EQ(freshness_of(sample), Names{"p : Newest measurement taken 2026-07-03 23:45 UT."});
}

// The page's lines that tell when the run was made and when the station last measured, and
// the heading of its newest chart, as the run wrote them.
Names when_lines_of(const TempDir& station) {
  Names lines;
  bool newest_chart_seen = false;
  for (const std::string& e : elements_of(station.read("www/index.html"), true)) {
    const bool newest_chart = e.rfind("time datetime=", 0) == 0 && !newest_chart_seen;
    newest_chart_seen = newest_chart_seen || newest_chart;
    if (e.rfind("p class=stale", 0) == 0 || e.rfind("p : Newest", 0) == 0 ||
        e.rfind("p : No measurement", 0) == 0 || e.rfind("p : Drawn", 0) == 0 || newest_chart) {
      lines.push_back(e);
    }
  }
  return lines;
}

// Runs at fixed instants by the program's own clock: the two-hour rule holds across midnight,
// where the new day has no measurement yet but yesterday's last one is fresh.
TEST(StaleNotice, CountsTheNewestMeasurementOfTheSixDaysAcrossMidnight) {
  KURVO_NEEDS_PROGRAM("faketime");
  const sys_days day = sys_days{2026y / December / 11};
  const struct {
    const char* run;
    std::vector<sys_minutes> measured;
    const char* freshness;
  } cases[] = {
      {"2026-12-12 00:02:00",
       {day + 23h + 45min},
       "p : Newest measurement taken 2026-12-11 23:45 UT."},
      {"2026-12-12 01:45:00",
       {day + 23h + 45min},
       "p : Newest measurement taken 2026-12-11 23:45 UT."},
      {"2026-12-12 01:45:01",
       {day + 23h + 45min},
       "p class=stale : Stale data: no measurement for 2 hours; the newest was taken "
       "2026-12-11 23:45 UT."},
      {"2026-12-12 00:30:00",
       {day - days{9}},
       "p class=stale : Stale data: no measurement in these six days."},
  };
  const std::string newest_chart = "time datetime=2026-12-12 : 12 December 2026";
  for (const auto& c : cases) {
    TempDir station;
    make_station_measuring_at(station, c.measured);
    const Outcome outcome = run_program(station.path(), "--page", at_time(c.run));
    ASSERT_EQ(outcome.status, 0) << c.run << ": " << outcome.err;
    const std::string drawn = "p : Drawn " + std::string(c.run).substr(0, 16) + " UT.";
    const bool stale = std::string(c.freshness).find("stale") != std::string::npos;
    EXPECT_EQ(when_lines_of(station), stale ? Names({c.freshness, drawn, newest_chart})
                                            : Names({drawn, c.freshness, newest_chart}))
        << c.run;
  }
}

// A run in the small hours after the station stopped: today's chart is marked as a day in
// progress, the notice stands out, and the page still meets WCAG 2.1 AA in either mode.
TEST(StationPageOfToday, MarksTheDayInProgressAndPassesAxeCoreWithTheNotice) {
  KURVO_NEEDS_PROGRAM("faketime");
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("axe-core");
  TempDir station;
  make_station_measuring_at(station, {sys_days{2026y / December / 11} + 20h});
  const Outcome outcome = run_program(station.path(), "--page", at_time("2026-12-12 03:00:00"));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const Names page = elements_of(station.read("www/index.html"), true);
  Names headings;
  for (const std::string& e : page) {
    if (e.rfind("h2", 0) == 0) headings.push_back(e);
  }
  EXPECT_EQ(headings, (Names{"h2 : Today, in progress: \n", "h2", "h2", "h2", "h2", "h2"}));
  EXPECT_NE(std::find(page.begin(), page.end(), "time datetime=2026-12-12 : 12 December 2026"),
            page.end());
  for (const bool dark : {false, true}) {
    EXPECT_EQ(wcag_violations(station / "www/index.html", {360, 800, dark}), Names{})
        << (dark ? "dark" : "light");
  }
}

// A clock a day further on at every reading, started a second before midnight: a run that
// read it twice would draw one day's charts under a page drawn the next day, and judge nothing
// stale. It reads it once (what reads it before, such as the font cache, moves it on), so its
// days, its page and its metrics carry one instant.
TEST(RunInstant, DatesTheDaysThePageAndTheMetricsAlike) {
  KURVO_NEEDS_PROGRAM("faketime");
  TempDir station;
  make_station_measuring_at(station, {sys_days{2026y / December / 1} + 20h});
  const Outcome outcome = run_program(station.path(), "--page --metrics run.prom",
                                      at_time("2026-12-11 23:59:59", 86400));
  ASSERT_EQ(outcome.status, 0) << outcome.err;

  const std::string metrics = station.read("run.prom");
  const std::string series =
      "\nkurvo_m3000f2_run_timestamp_seconds{folder=\"" + station.path() + "\"} ";
  const std::size_t at = metrics.find(series);
  ASSERT_NE(at, std::string::npos) << metrics;
  const sys_seconds instant{seconds{std::stoll(metrics.substr(at + series.size()))}};
  const sys_days day = floor<days>(instant);
  EXPECT_EQ(instant - day, 23h + 59min + 59s) << metrics;
  EXPECT_GE(day, sys_days{2026y / December / 11});
  const Names lines = when_lines_of(station);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "p class=stale : Stale data: no measurement in these six days.");
  EXPECT_EQ(lines[1], "p : Drawn " + format_date(day) + " 23:59 UT.");
  EXPECT_EQ(lines[2].rfind("time datetime=" + format_date(day) + " : ", 0), 0u) << lines[2];
}

}  // namespace

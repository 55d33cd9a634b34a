// The status file every run with the station page writes, and the network page told from the
// status files of a host's stations, as the real program writes them and a browser shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/browser.h"
#include "tests/support/json_schema.h"
#include "tests/support/needed_program.h"
#include "tests/support/run_program.h"
#include "testsupport/png_reader.h"
#include "testsupport/temp_dir.h"
#include "testsupport/xml_tree.h"

namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// The instants of the runs: the sample week ends on 3 July 2026, its newest measurement at
// 23:45 UT; the stations run 35 minutes after it, the network page is made 45 minutes after it.
constexpr const char* kStationRun = "2026-07-04 00:20:00";
constexpr const char* kNetworkRun = "2026-07-04 00:30:00";
constexpr long long kStationRunSeconds = 1783124400;  // 2026-07-04 00:20:00 UT

bool has(const Names& elements, const std::string& element) {
  return std::find(elements.begin(), elements.end(), element) != elements.end();
}

// A host of stations as the package sets them up, each in a folder of its own: "rome", the
// sample week run with --svg --page and its archive published; "milan", set up and never run;
// "pisa", whose measurement folder is gone, run and failed; "notes", a folder without settings.
// "site" is what the web server serves at /m3000f2/: the network page, and each station's
// publication folder as its name.
class Host : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host_ = new TempDir;
    for (const char* station : {"rome", "milan"}) {
      fs::copy(KURVO_EXAMPLES, *host_ / station, fs::copy_options::recursive);
    }
    fs::create_directory_symlink("../forecast/previous_M3000F2_plots", *host_ / "rome/www/archive");
    host_->make_folder("pisa");
    for (const char* folder : {"fc/previous_M3000F2_plots", "www"}) {
      host_->make_folder(std::string("pisa/") + folder);
    }
    host_->write("pisa/kurvo_M3000F2.ini", "\nfc/\n\ndata/\n\nwww/\n");
    host_->make_folder("notes");
    host_->write("notes/README", "not a station\n");
    host_->make_folder("site");
    for (const char* station : {"rome", "milan", "pisa"}) {
      fs::create_directory_symlink(std::string("../") + station + "/www",
                                   *host_ / (std::string("site/") + station));
    }
  }
  // Each suite of the fixture has a host of its own.
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
    ran_ = false;
  }

  // Runs the stations that run, then the network page, once for the suite.
  static void RunAll() {
    if (ran_) return;
    ran_ = true;
    rome_ = run_program(host_->path() + "/rome", "--svg --page", at_time(kStationRun));
    pisa_ = run_program(host_->path() + "/pisa", "--page", at_time(kStationRun));
    network_ = run_program(host_->path(), "--network site/index.html rome milan/ pisa notes gone",
                           at_time(kNetworkRun));
  }

  static const TempDir& host() { return *host_; }
  static std::string page() { return *host_ / "site/index.html"; }

  static TempDir* host_;
  static bool ran_;
  static Outcome rome_, pisa_, network_;
};

TempDir* Host::host_ = nullptr;
bool Host::ran_ = false;
Outcome Host::rome_;
Outcome Host::pisa_;
Outcome Host::network_;

// A run that wrote everything and one that stopped before its charts both leave their facts,
// as the metrics hold them, in a status file the published schema describes.
TEST_F(Host, EveryRunWithThePageLeavesItsStatusInTheSchema) {
  KURVO_NEEDS_PROGRAM("faketime");
  KURVO_NEEDS_PROGRAM("jsonschema");
  RunAll();
  ASSERT_EQ(rome_.status, 0) << rome_.err;
  ASSERT_EQ(pisa_.status, 1) << pisa_.err;
  const std::string rome = host() / "rome/www/status.json";
  const std::string pisa = host() / "pisa/www/status.json";
  EXPECT_EQ(run_status_schema_errors({rome, pisa}), "");

  const Json succeeded = Json::parse(host().read("rome/www/status.json"));
  EXPECT_EQ(succeeded["generator"], "kurvo_M3000F2 " KURVO_VERSION);
  EXPECT_EQ(succeeded["run_timestamp_seconds"], kStationRunSeconds);
  EXPECT_EQ(succeeded["run_success"], true);
  EXPECT_EQ(succeeded["pictures_written"], 12);
  EXPECT_EQ(succeeded["pictures_failed"], 0);
  EXPECT_EQ(succeeded["station"], "Rome       synthetic sample station, not real data");
  EXPECT_EQ(succeeded["newest_measurement_timestamp_seconds"], kStationRunSeconds - 35 * 60);
  EXPECT_EQ(succeeded["forecast_ready"], true);        // July 2026
  EXPECT_EQ(succeeded["next_forecast_ready"], false);  // August 2026
  EXPECT_EQ(succeeded["forecast_source"], "station");
  EXPECT_EQ(succeeded["charts"][5],
            Json({{"chart", 6}, {"day", "2026-07-04"}, {"picture", "plotM6.svg"}}));
  EXPECT_EQ(succeeded["charts"][0]["day"], "2026-06-29");
  EXPECT_EQ(succeeded["archive_page"], "archive/index.html");

  const Json failed = Json::parse(host().read("pisa/www/status.json"));
  EXPECT_EQ(failed["run_success"], false);
  EXPECT_EQ(failed["pictures_written"], 0);
  EXPECT_EQ(failed["pictures_failed"], 12);
  EXPECT_EQ(failed["station"], nullptr);
  EXPECT_EQ(failed["charts"], Json::array());
  EXPECT_EQ(failed["forecast_ready"], nullptr);
  EXPECT_EQ(failed["forecast_source"], nullptr);
  EXPECT_EQ(failed["archive_page"], nullptr);
}

// A chart that could not be published is named as missing; a run without --page, or without
// its settings, writes no status; a status file the program did not write is left as it is.
TEST(StatusFile, NamesWhatWasPublishedAndIsWrittenOnlyWhereItBelongs) {
  KURVO_NEEDS_PROGRAM("jsonschema");
  TempDir station;
  fs::copy(KURVO_EXAMPLES, station.path(), fs::copy_options::recursive);
  station.make_folder("www/plotM3.gif");
  const Outcome partly = run_program(station, "--date 2026-07-03 --page");
  EXPECT_EQ(partly.status, 1);
  EXPECT_EQ(run_status_schema_errors({station / "www/status.json"}), "");
  const Json status = Json::parse(station.read("www/status.json"));
  EXPECT_EQ(status["run_success"], false);
  EXPECT_EQ(status["pictures_failed"], 1);
  EXPECT_EQ(status["charts"][2]["picture"], nullptr);
  EXPECT_EQ(status["charts"][3]["picture"], "plotM4.gif");

  TempDir without_page;
  fs::copy(KURVO_EXAMPLES, without_page.path(), fs::copy_options::recursive);
  EXPECT_EQ(run_program(without_page, "--date 2026-07-03").status, 0);
  EXPECT_FALSE(without_page.exists("www/status.json"));

  TempDir unset;
  unset.make_folder("www");
  run_program(unset, "--date 2026-07-03 --page");
  EXPECT_FALSE(unset.exists("status.json"));

  TempDir foreign;
  fs::copy(KURVO_EXAMPLES, foreign.path(), fs::copy_options::recursive);
  const std::string own = "{\n  \"generator\": \"someone else\"\n}\n";
  foreign.write("www/status.json", own);
  const Outcome refused = run_program(foreign, "--date 2026-07-03 --page");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(foreign.read("www/status.json"), own);
  EXPECT_NE(refused.err.find("www/status.json is not a status file this program wrote (no mark "
                             "of this program); it is left as it is"),
            std::string::npos)
      << refused.err;
}

// The network page's rows as a browser's parser reads them: a row per folder with settings,
// in the order given, each telling what its status says.
TEST_F(Host, TheNetworkPageHasARowPerStationFolder) {
  KURVO_NEEDS_PROGRAM("faketime");
  RunAll();
  ASSERT_EQ(network_.status, 0) << network_.err;
  EXPECT_EQ(network_.out + network_.err, "");
  const Names page = elements_of(host().read("site/index.html"), true);
  for (const char* expected : {
           "title : M(3000)F2 stations",
           "p : Drawn 2026-07-04 00:30 UT: 3 stations.",
           // rome
           "a href=rome/ : Rome       synthetic sample station, not real data",
           "img src=rome/plotM6.svg alt=Chart of 4 July 2026, Rome       synthetic sample "
           "station, not real data width=286 height=231",
           "p : Newest measurement taken 2026-07-03 23:45 UT, 45 minutes ago.",
           "p : Last run 2026-07-04 00:20 UT: succeeded.",
           "p : Forecast of July 2026 ready, of August 2026 missing.",
           "a href=rome/archive/index.html : Archive",
           // milan
           "h2 : milan",
           "p : Never run: no status file yet.",
           // pisa
           "a href=pisa/ : pisa",
           "p : Today's chart could not be updated.",
           "p class=stale : Stale data: no measurement in the last run's six days.",
           "p class=failed : Last run 2026-07-04 00:20 UT: failed, 0 of 12 pictures written.",
           "p : Forecasts not known.",
       }) {
    EXPECT_TRUE(has(page, expected)) << expected;
  }
  EXPECT_EQ(std::count_if(page.begin(), page.end(),
                          [](const std::string& e) { return e.starts_with("h2"); }),
            3);
  EXPECT_FALSE(has(page, "h2 : notes"));
  EXPECT_EQ(host().read("site/index.html").find("http-equiv"), std::string::npos);
}

// Every address of the page, as the browser resolves it where the web server puts the page
// beside the stations' publication folders, is a file of a station.
TEST_F(Host, EveryLinkOfTheNetworkPageResolvesToAStationsFile) {
  KURVO_NEEDS_PROGRAM("faketime");
  KURVO_NEEDS_PROGRAM("chromium");
  RunAll();
  ASSERT_EQ(network_.status, 0) << network_.err;
  std::istringstream addresses(browser_evaluate(
      page(),
      "[...document.querySelectorAll('a[href],img[src]')].map(e => e.href || e.src).join(' ')"));
  Names resolved;
  for (std::string address; addresses >> address;) {
    ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
    const fs::path path = address.substr(7);
    EXPECT_TRUE(fs::exists(path)) << path;
    resolved.push_back(fs::relative(fs::canonical(path), fs::canonical(host().path())).string());
  }
  std::sort(resolved.begin(), resolved.end());
  resolved.erase(std::unique(resolved.begin(), resolved.end()), resolved.end());
  EXPECT_EQ(resolved, (Names{"pisa/www", "rome/forecast/previous_M3000F2_plots/index.html",
                             "rome/www", "rome/www/plotM6.svg"}));
}

struct View {
  const char* name;
  BrowserView view;
};

void PrintTo(const View& v, std::ostream* out) { *out << v.name; }

class NetworkInBrowser : public Host, public ::testing::WithParamInterface<View> {};

// Nothing wider than the window, today's chart shown, the colours of the reader's mode.
TEST_P(NetworkInBrowser, FitsTheWindowInTheReadersMode) {
  KURVO_NEEDS_PROGRAM("faketime");
  KURVO_NEEDS_PROGRAM("chromium");
  RunAll();
  ASSERT_EQ(network_.status, 0) << network_.err;
  const View& v = GetParam();
  const std::string layout = browser_evaluate(
      page(),
      "[document.documentElement.scrollWidth, innerWidth, document.images.length, "
      "[...document.images].filter(i => i.complete && i.naturalWidth === 286).length].join(',')",
      v.view);
  int page_width = 0;
  int window_width = 0;
  int pictures = 0;
  int shown = 0;
  ASSERT_EQ(
      std::sscanf(layout.c_str(), "%d,%d,%d,%d", &page_width, &window_width, &pictures, &shown), 4)
      << layout;
  EXPECT_EQ(window_width, v.view.width);
  EXPECT_LE(page_width, window_width);
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(shown, 1);

  const std::string shot = host() / (std::string(v.name) + ".png");
  ASSERT_TRUE(browser_screenshot(page(), v.view, shot));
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

// The page meets WCAG 2.1 levels A and AA as axe-core checks them, in either mode and at either
// width, with a station of every kind of row: run, failed and never run.
TEST_P(NetworkInBrowser, PassesAxeCoreChecksOfWcag21LevelAA) {
  KURVO_NEEDS_PROGRAM("faketime");
  KURVO_NEEDS_PROGRAM("chromium");
  KURVO_NEEDS_PROGRAM("axe-core");
  RunAll();
  ASSERT_EQ(network_.status, 0) << network_.err;
  EXPECT_EQ(wcag_violations(page(), GetParam().view), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Host, NetworkInBrowser,
    ::testing::Values(View{"Desktop", {1000, 1700, false}}, View{"DesktopDark", {1000, 1700, true}},
                      View{"Phone", {360, 1700, false}}, View{"PhoneDark", {360, 1700, true}}),
    [](const ::testing::TestParamInfo<View>& info) { return info.param.name; });

// The page is written over nothing or its own earlier self, never over a site's own page; a
// run's options mean nothing to it.
TEST(NetworkPage, LeavesAPageItDidNotWriteAndTakesNoRunOptions) {
  TempDir host;
  host.write("index.html", "<!DOCTYPE html><title>Our observatory</title>\n");
  const Outcome refused = run_program(host, "--network index.html");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(host.read("index.html"), "<!DOCTYPE html><title>Our observatory</title>\n");
  EXPECT_NE(refused.err.find("index.html is not a page this program wrote"), std::string::npos)
      << refused.err;

  const Outcome first = run_program(host, "--network own.html");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(host.read("own.html").find(" UT: 0 stations.</p>"), std::string::npos);
  EXPECT_EQ(run_program(host, "--network own.html").status, 0);
  EXPECT_EQ(host.list(), (Names{"index.html", "own.html"}));

  const Outcome mixed = run_program(host, "--network own.html --page");
  EXPECT_EQ(mixed.status, 2);
  EXPECT_NE(mixed.err.find("option '--network' cannot be used with the options of a run"),
            std::string::npos)
      << mixed.err;
  EXPECT_EQ(run_program(host, "extra").status, 2);
}

}  // namespace

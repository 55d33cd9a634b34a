#include "run/station_page.h"

#include <gtest/gtest.h>

#include "output/output_files.h"
#include "testsupport/day_builder.h"
#include "testsupport/fake_platform.h"

namespace {

using namespace std::chrono;

// The six charts of a run asked for SVGs and data, each with the files named in `unwritten`
// (by kind) left unwritten.
class RunStationPage : public ::testing::Test {
 protected:
  RunStationPage() {
    window.files.folders = {{"fc", true}, {"fc/previous_M3000F2_plots", true}, {"www", true}};
    settings.cartella_previsioni = "fc/";
    settings.cartella_gif = "www/";
    for (int n = 1; n <= 6; ++n) {
      ChartOutcome& chart = charts.emplace_back();
      chart.day = sample_day();
      chart.files = {"fc/grafico" + std::to_string(n) + ".bmp",
                     "www/plotM" + std::to_string(n) + ".gif",
                     "fc/previous_M3000F2_plots/202617" + std::to_string(n) + ".gif"};
    }
  }
  void leave_unwritten(int n, ChartFileKind kind) {
    ChartOutcome& chart = charts[static_cast<std::size_t>(n - 1)];
    const std::string path = beside(chart.files.publication, kind);
    if (kind == ChartFileKind::gif) {
      chart.report.unwritten.push_back({path, "full"});
    } else {
      chart.report.unwritten_beside.push_back({path, "full"});
    }
  }
  bool write() {
    return write_station_page(window.platform(), settings, charts, std::nullopt, {true, true},
                              sys_days{2026y / June / 30} + 12h, true);
  }
  std::string page() { return window.files.files["www/index.html"]; }

  FakePlatform window{2026y / June / 30};
  Settings settings;
  std::vector<ChartOutcome> charts;
};

// Only what this run wrote is shown: the SVG, else the GIF, else no picture; the data when
// written. Names are those in the publication folder.
TEST_F(RunStationPage, ShowsOfEachChartWhatTheRunWrote) {
  leave_unwritten(2, ChartFileKind::svg);
  leave_unwritten(3, ChartFileKind::gif);
  leave_unwritten(4, ChartFileKind::json);
  ASSERT_TRUE(write()) << window.diagnostics.str();
  const std::string html = page();
  for (const char* shown : {"\"plotM1.svg\"", "\"plotM1.json\"", "\"plotM2.gif\"",
                            "\"plotM2.json\"", "\"plotM4.svg\"", "\"plotM6.svg\""}) {
    EXPECT_NE(html.find(shown), std::string::npos) << shown;
  }
  for (const char* hidden :
       {"plotM2.svg", "plotM3.", "plotM4.json", "www/", "fc/", "previous_M3000F2_plots/20"}) {
    EXPECT_EQ(html.find(hidden), std::string::npos) << hidden;
  }
  EXPECT_TRUE(window.files.files.contains("fc/previous_M3000F2_plots/index.html"));
  EXPECT_EQ(window.diagnostics.str(), "");
}

// A site's own index.html is left as it is and named; the archive page is still written.
TEST_F(RunStationPage, LeavesAPageItDidNotWriteAsItIs) {
  window.files.files["www/index.html"] = "<p>the site's own page</p>\n";
  EXPECT_FALSE(write());
  EXPECT_EQ(page(), "<p>the site's own page</p>\n");
  EXPECT_EQ(window.diagnostics.str(),
            "kurvo_M3000F2: www/index.html is not a page this program wrote (no mark of this "
            "program); it is left as it is\n");
  EXPECT_TRUE(window.files.files.contains("fc/previous_M3000F2_plots/index.html"));
}

}  // namespace

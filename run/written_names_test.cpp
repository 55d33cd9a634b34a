// Every file a run or a redraw writes, with every output, is named in the table of names
// that the sweep of a killed run's leftovers reads.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/raster_surface.h"
#include "output/gif_converter.h"
#include "output/output_files.h"
#include "run/archive.h"
#include "run/form1.h"
#include "run/month.h"
#include "testsupport/captured_diagnostics.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono;

// The real file system, keeping the path of every file written.
class RecordingFileSystem : public PosixFileSystem {
 public:
  // The path is recorded before the write is tried, so a write that fails is checked against the
  // table as well.
  bool WriteFile(const std::string& path, const void* data, std::size_t size, Durability durability,
                 std::string* err) override {
    written.insert(path);
    return PosixFileSystem::WriteFile(path, data, size, durability, err);
  }
  std::set<std::string> written;
};

// A path matches when it starts with an entry's prefix and the rest fits one of that entry's kept
// or temporary patterns. Because fnmatch gets no FNM_PATHNAME flag, a "*" in a pattern also
// matches a "/" in the rest.
bool in_table(const std::vector<WrittenNames>& table, const std::string& path) {
  for (const WrittenNames& names : table) {
    if (!path.starts_with(names.prefix)) continue;
    const std::string rest = path.substr(names.prefix.size());
    for (const auto* patterns : {&names.kept, &names.temporary}) {
      for (const std::string& pattern : *patterns) {
        if (::fnmatch(pattern.c_str(), rest.c_str(), 0) == 0) return true;
      }
    }
  }
  return false;
}

// A drawer of its own for each of three charts drawn at once.
struct Drawers {
  RasterSurface surfaces[3];
  GifConverter converters[3];
  // Each drawer pairs the surface and the converter of the same index, so no two drawers share
  // either of them.
  std::vector<Drawer> all() {
    return {
        {surfaces[0], converters[0]}, {surfaces[1], converters[1]}, {surfaces[2], converters[2]}};
  }
};

TEST(WrittenNames, EveryFileOfARunARedrawAndTheMonthsIsInTheSweepsTable) {
  TempDir station;
  make_station_folder(station);
  station.write("fc/072009.txt", "\n\n 3.20 3.10 3.05 3.00 2.95 2.90 2.95 3.00 3.05 3.10\n");
  for (const char* day : {"192", "195"}) {
    station.write(std::string("data/RM041_2009") + day + "131500.TXT",
                  "Rome\n\n\n\nM(3000)F2       2.90\n");
  }
  CurrentDirectory in_station_folder(station.path());
  CapturedDiagnostics diagnostics;
  Drawers drawers;
  RecordingFileSystem files;
  FixedClock clock(2009y / July / 14d);
  const BesideOutputs every_kind{.json = true, .svg = true};

  // The run gets one drawer, the redraw all three and the months none. Every recorded path is
  // relative to the station folder, as the prefixes "fc/" and "www/" are.
  Form1(Platform{{drawers.all()[0]}, files, clock, diagnostics}, station.path(),
        {.beside = every_kind, .page = true})
      .Form_Load();
  redraw_archive(Platform{drawers.all(), files, clock, diagnostics}, station.path(), every_kind,
                 {2009y / July / 1d, 2009y / July / 14d});
  make_months(Platform{{}, files, clock, diagnostics}, station.path(),
              MonthRange{2009y / June, 2009y / July});

  // Each recorded path must fit the table. The second loop keeps the test from passing when
  // nothing was recorded: it names files that each call must have written. For example,
  // 2009182.json (1 July) comes from the redraw and 200906.txt from the June month.
  const std::vector<WrittenNames> table = files_a_run_writes("fc/", "www/");
  for (const std::string& path : files.written) EXPECT_TRUE(in_table(table, path)) << path;
  for (const char* expected :
       {"fc/grafico1.bmp", "fc/grafico0.bmp", "fc/grafico0-3.bmp", "www/plotM6.svg",
        "www/index.html", "www/status.json", "fc/previous_M3000F2_plots/index.html",
        "fc/previous_M3000F2_plots/2009182.json", "fc/previous_M3000F2_plots/200906.txt",
        "fc/previous_M3000F2_plots/200907.csv", "fc/previous_M3000F2_plots/200907.json",
        "fc/previous_M3000F2_plots/200907.svg", "fc/previous_M3000F2_plots/200907.html"}) {
    EXPECT_TRUE(files.written.contains(expected)) << expected;
  }
}

}  // namespace

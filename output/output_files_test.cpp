#include "output/output_files.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/day_table.h"

namespace {

using namespace std::chrono;

// Which list of the table names `path`: "kept", "temporary" or "" for none.
std::string listed_as(const std::vector<WrittenNames>& table, const std::string& path) {
  for (const WrittenNames& folder : table) {
    if (path.rfind(folder.prefix, 0) != 0) continue;
    const std::string name = path.substr(folder.prefix.size());
    for (const std::string& pattern : folder.kept) {
      if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return "kept";
    }
    for (const std::string& pattern : folder.temporary) {
      if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return "temporary";
    }
  }
  return "";
}

// Every file a run's chart, a redraw's drawer, the files beside their pictures and the pages
// write is in the table the sweep of a killed run's leftovers reads, the bitmaps as
// temporary: a name left out would be left behind by a kill for good.
TEST(FilesARunWrites, NameEveryFileTheChartsAndPagesWrite) {
  const std::vector<WrittenNames> table = files_a_run_writes("/station/fc/", "/station/www/");
  const DayTexts day = day_texts(2026y / July / 3);
  std::vector<ChartFiles> charts;
  for (int numero = 1; numero <= 6; ++numero) {
    charts.push_back(run_chart_files("/station/fc/", "/station/www/", numero, day));
  }
  for (int drawer = 1; drawer <= kMostDrawers; ++drawer) {
    charts.push_back(archive_chart_files("/station/fc/", day, drawer));
  }
  for (const ChartFiles& files : charts) {
    EXPECT_EQ(listed_as(table, files.bitmap), "temporary") << files.bitmap;
    for (const std::string& picture : {files.publication, files.archive}) {
      if (picture.empty()) continue;
      for (const char* kind : {".gif", ".json", ".svg"}) {
        EXPECT_EQ(listed_as(table, beside(picture, kind)), "kept") << beside(picture, kind);
      }
    }
  }
  EXPECT_EQ(listed_as(table, station_page_file("/station/www/")), "kept");
  EXPECT_EQ(listed_as(table, archive_page_file("/station/fc/")), "kept");
  for (const char* foreign :
       {"/station/www/plotM7.gif", "/station/www/plotM1.png", "/station/www/notes.html",
        "/station/fc/grafico7.bmp", "/station/fc/grafico0-65.bmp", "/station/fc/072026.txt",
        "/station/fc/previous_M3000F2_plots/202618.gif",
        "/station/fc/previous_M3000F2_plots/2026184.txt", "/station/data/plotM1.gif"}) {
    EXPECT_EQ(listed_as(table, foreign), "") << foreign;
  }
}

TEST(OutputFiles, NameTheDaysAndTheFilesBesideThePictures) {
  EXPECT_EQ(run_chart_files("/s/fc/", "/s/www/", 3, day_texts(2009y / January / 1)).archive,
            "/s/fc/previous_M3000F2_plots/2009001.gif");
  EXPECT_EQ(archive_chart_files("/s/fc/", day_texts(2008y / December / 31), 1).archive,
            "/s/fc/previous_M3000F2_plots/2008366.gif");
  EXPECT_EQ(archive_day_name(sys_days{2024y / December / 31}), "2024366");
  EXPECT_EQ(archive_day_name(sys_days{2026y / July / 3}), "2026184");
  EXPECT_EQ(archive_day_name(sys_days{999y / January / 9}), "0999009");
  EXPECT_EQ(beside("/s/www/plotM3.gif", ".json"), "/s/www/plotM3.json");
  EXPECT_EQ(beside("/s/a.gif/2026184.gif", ".svg"), "/s/a.gif/2026184.svg");
}

}  // namespace

/*
 * Tests write_beside_pictures on an in-memory file system for three cases: nothing asked, both
 * files asked, and the publication folder made read-only. Each run starts with a report that
 * already lists the archive picture as unwritten, so only the publication picture is followed. The
 * test compares the paths written with the expected list, and the beside failures, read as "path:
 * reason", with the expected ones. When JSON was asked and something was written, each file's
 * content must equal json_document and chart_svg of the same day.
 */
#include "output/beside_pictures.h"

#include <gtest/gtest.h>

#include "output/chart_svg.h"
#include "output/json_export.h"
#include "testsupport/day_builder.h"
#include "testsupport/memory_file_system.h"

namespace {

// A run's chart whose archive picture was not written: its files follow the publication
// picture alone, each the document of the day, and one that cannot be written is reported.
TEST(BesidePictures, FollowOnlyThePicturesWrittenAndReportTheirOwnFailures) {
  const DayData day = quarter_hourly_day();
  const DayFacts facts = day_facts(day);
  // In ChartFiles order: bitmap, publication, archive. A beside file keeps its picture's folder
  // and stem, so "www/plotM3.gif" is expected to give "www/plotM3.json" and "www/plotM3.svg".
  const ChartFiles files = {"fc/grafico3.bmp", "www/plotM3.gif", "arc/2026181.gif"};
  struct Case {
    const char* label;
    BesideOutputs outputs;
    std::map<std::string, bool> folders;
    std::vector<std::string> written;
    std::vector<std::string> unwritten;
  };
  const Case cases[] = {
      {"nothing asked", {}, {{"www", true}, {"arc", true}}, {}, {}},
      {"both",
       {true, true},
       {{"www", true}, {"arc", true}},
       {"www/plotM3.json", "www/plotM3.svg"},
       {}},
      {"publication folder read-only since the picture",
       {false, true},
       {{"www", false}},
       {},
       {"www/plotM3.svg: Permission denied"}},
  };
  for (const Case& c : cases) {
    MemoryFileSystem memory;
    memory.folders = c.folders;
    ExportReport report;
    // Because the archive is already reported, no case expects any path under "arc", even where
    // "arc" is writable.
    report.unwritten.push_back({files.archive, "folder arc missing"});
    write_beside_pictures(memory, day, facts, files, c.outputs, &report);

    std::vector<std::string> written;
    for (const auto& [path, content] : memory.files) written.push_back(path);
    EXPECT_EQ(written, c.written) << c.label;
    std::vector<std::string> unwritten;
    for (const UnwrittenFile& file : report.unwritten_beside) {
      unwritten.push_back(file.path + ": " + file.reason);
    }
    EXPECT_EQ(unwritten, c.unwritten) << c.label;
    // Only the "both" case reaches these checks. The third case asks for SVG alone, and its folder
    // refuses the write.
    if (c.outputs.json && !written.empty()) {
      EXPECT_EQ(memory.files["www/plotM3.json"], json_document(day, facts)) << c.label;
      EXPECT_EQ(memory.files["www/plotM3.svg"], chart_svg(day, facts.summary)) << c.label;
    }
  }
}

}  // namespace

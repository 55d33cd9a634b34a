// A host of stations: the station folder named on the command line (-C), and one station's
// archive kept from another's runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/needed_program.h"
#include "tests/support/promtool.h"
#include "tests/support/run_program.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSampleDay = "--date 2026-07-03";

// The sample station folder of the repository, copied into `parent` as `name`.
void copy_sample_station(const TempDir& parent, const std::string& name) {
  fs::copy(KURVO_EXAMPLES, parent / name, fs::copy_options::recursive);
}

// The run_success line of a metrics text, "" when it has none.
std::string run_success_line(const std::string& metrics) {
  const std::string name = "kurvo_m3000f2_run_success{";
  const std::size_t at = metrics.find("\n" + name);
  if (at == std::string::npos) return "";
  return metrics.substr(at + 1, metrics.find('\n', at + 1) - at - 1);
}

// Relative -C folders compose, each taken in the one before, and the names of the other
// options are taken in the last: the run is the station's whatever folder it starts in.
TEST(DirectoryOption, EntersEachFolderInTurnBeforeAnythingElse) {
  TempDir parent;
  copy_sample_station(parent, "rome");
  TempDir elsewhere;
  const Outcome run =
      run_program(elsewhere, std::string(kSampleDay) + " -C " + parent.path() +
                                 " --directory=rome --page" + " --metrics run.prom");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(parent.exists("rome/www/plotM6.gif"));
  EXPECT_TRUE(parent.exists("rome/www/index.html"));
  EXPECT_EQ(run_success_line(parent.read("rome/run.prom")),
            "kurvo_m3000f2_run_success{folder=\"" + parent.path() + "/rome\",station=\"rome\"} 1");
  EXPECT_EQ(elsewhere.list(), std::vector<std::string>{});
}

// A station folder that is missing (a mistyped unit, a removed folder) is a failed run that
// the monitoring sees: one line naming the folder and the reason, status 1, and metrics
// naming the folder as given, made absolute without resolving a link on its way.
TEST(DirectoryOption, AFolderThatCannotBeEnteredIsAFailedRunWithItsMetrics) {
  KURVO_NEEDS_PROGRAM("promtool");
  TempDir host;
  host.make_folder("real");
  fs::create_directory_symlink(host / "real", host / "srv");
  host.write("file", "");
  struct Case {
    std::string folders;
    std::string shown;
    std::string reason;
  };
  const Case cases[] = {
      {"-C srv/milan", host / "srv/milan", "No such file or directory"},
      {"-C srv -C milan/", host / "srv/milan", "No such file or directory"},
      {"-C " + (host / "file"), host / "file", "Not a directory"},
  };
  for (const Case& c : cases) {
    const Outcome run = run_program(
        host, std::string(kSampleDay) + " --page " + c.folders + " --metrics " + (host / "m.prom"));
    EXPECT_EQ(run.status, 1) << c.folders;
    EXPECT_EQ(run.err, "kurvo_M3000F2: cannot enter folder " + c.shown + ": " + c.reason +
                           "; nothing is done\n");
    const std::string metrics = host.read("m.prom");
    EXPECT_EQ(run_success_line(metrics), "kurvo_m3000f2_run_success{folder=\"" + c.shown +
                                             "\",station=\"" +
                                             fs::path(c.shown).filename().string() + "\"} 0");
    EXPECT_EQ(promtool_check(metrics).status, 0) << metrics;
    fs::remove(host / "m.prom");
  }
  const Outcome check = run_program(host, "--check -C nowhere");
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, "kurvo_M3000F2: cannot enter folder " + (host / "nowhere") +
                           ": No such file or directory; nothing is done\n");
}

// Two stations whose settings name one forecast folder: Rome, the sample station, and a
// Gibilmanna station with one measurement of 3 July 2026.
class SharedForecastFolder : public ::testing::Test {
 protected:
  SharedForecastFolder() {
    fs::copy(std::string(KURVO_EXAMPLES) + "/forecast", parent / "fc", fs::copy_options::recursive);
    for (const char* station : {"rome", "gibi"}) {
      parent.make_folder(std::string(station) + "/www");
      parent.write(std::string(station) + "/kurvo_M3000F2.ini",
                   "forecast\n../fc/\nmeasurements\ndata/\npublication\nwww/\n");
      fs::create_directory_symlink("../../fc/previous_M3000F2_plots",
                                   parent / (std::string(station) + "/www/archive"));
    }
    fs::copy(std::string(KURVO_EXAMPLES) + "/data", parent / "rome/data");
    parent.make_folder("gibi/data");
    parent.write("gibi/data/26184K00.TXT", "Gibilmanna\n\n\n\nM(3000)F2       2.95\n");
  }

  // Every file of the archive folder with its content.
  std::map<std::string, std::string> archive() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : parent.list("fc/previous_M3000F2_plots")) {
      files[name] = parent.read("fc/previous_M3000F2_plots/" + name);
    }
    return files;
  }

  TempDir parent;
};

// The first run with a recognised station adopts the archive; a run, a redraw and a check of
// the other station then write nothing into it, name both stations and fail, while the run
// still publishes its own pictures and page (without a link to an archive not its own).
TEST_F(SharedForecastFolder, OneStationsRunsNeverWriteIntoTheOthersArchive) {
  const Outcome rome =
      run_program(parent / "rome", std::string(kSampleDay) + " --svg --json --page");
  ASSERT_EQ(rome.status, 0) << rome.err;
  EXPECT_EQ(parent.read("fc/previous_M3000F2_plots/.station"), "Rome\n");
  const std::map<std::string, std::string> romes = archive();

  const std::string refused =
      "kurvo_M3000F2: archive folder ../fc/previous_M3000F2_plots/ holds the archive of "
      "station Rome, not of this run's station Gibi: ";
  const Outcome run = run_program(
      parent / "gibi", std::string(kSampleDay) + " --svg --json --page --metrics m.prom");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, refused + "nothing is written into it\n");
  EXPECT_EQ(archive(), romes);
  for (const char* name : {"plotM1.gif", "plotM6.gif", "plotM6.svg", "plotM6.json"}) {
    EXPECT_TRUE(parent.exists("gibi/www/" + std::string(name))) << name;
  }
  const std::string page = parent.read("gibi/www/index.html");
  EXPECT_NE(page.find("Gibilmanna"), std::string::npos);
  EXPECT_NE(parent.read("rome/www/index.html").find("archive/index.html"), std::string::npos);
  EXPECT_EQ(page.find("archive/index.html"), std::string::npos);
  EXPECT_NE(parent.read("gibi/m.prom")
                .find("_run_success{folder=\"" + (parent / "gibi") + "\",station=\"gibi\"} 0\n"),
            std::string::npos);

  const Outcome redraw = run_program(parent / "gibi", "--svg --archive 2026-06-28 2026-07-03");
  EXPECT_EQ(redraw.status, 1);
  EXPECT_EQ(redraw.err, refused + "nothing is written into it\n");
  EXPECT_EQ(archive(), romes);

  const Outcome check = run_program(parent / "gibi", std::string(kSampleDay) + " --check");
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, refused + "a run would write nothing into it\n");
  EXPECT_EQ(run_program(parent / "rome", std::string(kSampleDay) + " --check").status, 0);
}

// An archive from before the record (an upgrade) is adopted by the first run that recognises
// its station, and not by one that recognises none.
TEST_F(SharedForecastFolder, AnArchiveWithoutItsRecordIsAdoptedByTheFirstRecognisedStation) {
  parent.write("fc/previous_M3000F2_plots/2026100.gif", "an older day");
  parent.write("gibi/data/26184K00.TXT", "Unknown station\n");
  EXPECT_EQ(run_program(parent / "gibi", kSampleDay).status, 0);
  EXPECT_FALSE(parent.exists("fc/previous_M3000F2_plots/.station"));

  parent.write("gibi/data/26184K00.TXT", "Gibilmanna\n\n\n\nM(3000)F2       2.95\n");
  const Outcome run = run_program(parent / "gibi", "--archive 2026-07-03 2026-07-03");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(parent.read("fc/previous_M3000F2_plots/.station"), "Gibi\n");
  EXPECT_EQ(parent.read("fc/previous_M3000F2_plots/2026100.gif"), "an older day");
  EXPECT_EQ(run_program(parent / "rome", kSampleDay).status, 1);
}

}  // namespace

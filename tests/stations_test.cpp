// A host of stations: the station folder named on the command line (-C), and one station's
// archive kept from another's runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/needed_program.h"
#include "tests/support/promtool.h"
#include "tests/support/run_program.h"
#include "tests/support/web_server.h"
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

// Every entry under `folder`, relative to it, a folder ending in "/" and a link as "name ->
// target", sorted.
std::vector<std::string> tree(const std::string& folder) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      name += " -> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      name += "/";
    }
    entries.push_back(name);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// `name` as systemd-escape writes it, without its line feed.
std::string systemd_escaped(const std::string& name) {
  TempDir scratch;
  const std::string command =
      "systemd-escape '" + name + "' >'" + (scratch / "escaped") + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << name;
  std::string escaped = scratch.read("escaped");
  if (!escaped.empty()) escaped.pop_back();
  return escaped;
}

// The station folder is written with its settings naming its folders absolutely and nothing
// else; a run in it, once the station's files are there, publishes the station and archive
// pages linked through the archive link.
TEST(NewStation, WritesAStationFolderReadyForItsData) {
  TempDir host;
  const Outcome made = run_program(host, "-C " + host.path() + " --new-station lyon/");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");
  const std::string station = host / "lyon";
  EXPECT_EQ(tree(station),
            (std::vector<std::string>{"data/", "forecast/", "forecast/previous_M3000F2_plots/",
                                      "kurvo_M3000F2.ini", "www/",
                                      "www/archive -> ../forecast/previous_M3000F2_plots"}));
  EXPECT_EQ(host.read("lyon/kurvo_M3000F2.ini"),
            "forecast folder (monthly forecast files, archive of the published pictures):\n" +
                station +
                "/forecast/\nmeasurement folder (one file per automatically scaled "
                "measurement):\n" +
                station + "/data/\npublication folder (plotM1.gif to plotM6.gif):\n" + station +
                "/www/\n");
  EXPECT_NE(made.out.find("\n       sudo systemctl enable --now kurvo-m3000f2@lyon.timer\n"),
            std::string::npos)
      << made.out;
  EXPECT_NE(made.out.find(station + "/forecast/"), std::string::npos) << made.out;

  fs::copy(std::string(KURVO_EXAMPLES) + "/data", station + "/data");
  fs::copy(std::string(KURVO_EXAMPLES) + "/forecast", station + "/forecast");
  TempDir elsewhere;
  const Outcome run =
      run_program(elsewhere, std::string(kSampleDay) + " -C " + station + " --page --svg");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(host.read("lyon/www/index.html").find("archive/index.html"), std::string::npos);
  EXPECT_TRUE(host.exists("lyon/forecast/previous_M3000F2_plots/2026184.svg"));
  EXPECT_EQ(host.read("lyon/forecast/previous_M3000F2_plots/.station"), "Rome\n");

  TempDir empty;
  EXPECT_EQ(run_program(host, "--new-station " + empty.path()).status, 0);
  EXPECT_TRUE(empty.exists("www/archive"));
}

// A folder that holds anything is left as it is; a name systemd would escape in the units'
// instance is a usage error; either way nothing is written.
TEST(NewStation, WritesNothingIntoAFullFolderOrUnderANameSystemdWouldChange) {
  KURVO_NEEDS_PROGRAM("systemd-escape");
  TempDir host;
  host.make_folder("rome");
  host.write("rome/notes.txt", "mine");
  const Outcome full = run_program(host, "--new-station rome");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.out, "");
  EXPECT_EQ(full.err, "kurvo_M3000F2: " + (host / "rome") + " is not empty; nothing is written\n");
  EXPECT_EQ(tree(host / "rome"), std::vector<std::string>{"notes.txt"});

  const Outcome orphan = run_program(host, "--new-station missing/rome");
  EXPECT_EQ(orphan.status, 1);
  EXPECT_EQ(orphan.err, "kurvo_M3000F2: cannot create folder " + (host / "missing/rome") +
                            ": No such file or directory; nothing is written\n");

  for (const std::string name : {"my station", "rome-2", ".rome", "caf\xC3\xA9", "a\\x2d"}) {
    const Outcome escaped = run_program(host, "--new-station '" + name + "'");
    EXPECT_EQ(escaped.status, 2) << name;
    EXPECT_TRUE(escaped.err.starts_with("kurvo_M3000F2: invalid station folder '" + name + "'"))
        << escaped.err;
    EXPECT_NE(systemd_escaped(name), name) << name;
  }
  EXPECT_EQ(tree(host.path()), (std::vector<std::string>{"rome/", "rome/notes.txt"}));
  EXPECT_EQ(systemd_escaped("Tucu_2.old:1"), "Tucu_2.old:1");
  EXPECT_EQ(run_program(host, "--new-station Tucu_2.old:1").status, 0);
}

// The package's nginx configuration with the stations' folder and the network page's state
// folder moved into `host`.
std::string shipped_nginx_configuration(const TempDir& host) {
  std::ifstream example(KURVO_NGINX_EXAMPLE);
  std::stringstream text;
  text << example.rdbuf();
  std::string site = text.str();
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"/srv/m3000f2/", host / "srv/"},
        {"/var/lib/kurvo-m3000f2/", host / "state/"}}) {
    for (std::size_t at; (at = site.find(from)) != std::string::npos;)
      site.replace(at, from.size(), to);
  }
  return site;
}

// One configuration serves every station folder under the stations' folder, redirects a
// station's address without its "/", serves the network page at /m3000f2/, and nothing else
// of a station folder, however the address is written.
TEST(NginxConfiguration, ServesEveryStationAndTheNetworkPageAndNothingElse) {
  KURVO_NEEDS_PROGRAM("nginx");
  KURVO_NEEDS_PROGRAM("curl");
  TempDir host;
  host.make_folder("srv");
  host.make_folder("state/network");
  host.write("state/network/index.html", "<!DOCTYPE html><title>Stations</title>");
  for (const char* name : {"rome", "Tucu_2"}) {
    ASSERT_EQ(run_program(host / "srv", std::string("--new-station ") + name).status, 0);
  }
  const std::string rome = host / "srv/rome";
  fs::copy(std::string(KURVO_EXAMPLES) + "/data", rome + "/data");
  fs::copy(std::string(KURVO_EXAMPLES) + "/forecast", rome + "/forecast");
  const Outcome run =
      run_program(rome, std::string(kSampleDay) + " --svg --json --page --metrics run.prom");
  ASSERT_EQ(run.status, 0) << run.err;
  host.write("srv/Tucu_2/www/index.html", "Tucuman");
  host.write("srv/rome/www/.plotM1.gif.k2P9xQ", "a run's temporary file");
  host.write("srv/rome/.hidden", "hidden");
  fs::create_directory(rome + "/www/.git");
  host.write("srv/rome/www/.git/config", "secret");

  const WebServer server(shipped_nginx_configuration(host));
  ASSERT_TRUE(server.ready()) << server.log();
  struct Served {
    std::string path;
    std::string file;  // what it serves, under host; "" for a 404
  };
  const Served served[] = {
      {"/m3000f2/", "state/network/index.html"},
      {"/m3000f2/rome/", "srv/rome/www/index.html"},
      {"/m3000f2/rome/plotM6.svg", "srv/rome/www/plotM6.svg"},
      {"/m3000f2/rome/archive/", "srv/rome/forecast/previous_M3000F2_plots/index.html"},
      {"/m3000f2/rome/archive/2026184.json",
       "srv/rome/forecast/previous_M3000F2_plots/2026184.json"},
      {"/m3000f2/Tucu_2/", "srv/Tucu_2/www/index.html"},
      {"/m3000f2/index.html", ""},
      {"/m3000f2/milan/", ""},
      {"/m3000f2/rome/kurvo_M3000F2.ini", ""},
      {"/m3000f2/rome/../rome/kurvo_M3000F2.ini", ""},
      {"/m3000f2/rome/%2e%2e/kurvo_M3000F2.ini", ""},
      {"/m3000f2/rome/archive/../../run.prom", ""},
      {"/m3000f2/rome/archive/../../data/RM041_2026184120000.TXT", ""},
      {"/m3000f2/rome/archive/../../forecast/072026.txt", ""},
      {"/m3000f2/rome/archive/.station", ""},
      {"/m3000f2/rome/archive/%2estation", ""},
      {"/m3000f2/rome/.plotM1.gif.k2P9xQ", ""},
      {"/m3000f2/rome/.git/config", ""},
      {"/m3000f2/rome/../.hidden", ""},
      {"/m3000f2/.rome/", ""},
      {"/m3000f2/rome%2f..%2fkurvo_M3000F2.ini", ""},
  };
  for (const Served& s : served) {
    const HttpResponse response = http_get(server.url(s.path));
    if (s.file.empty()) {
      EXPECT_EQ(response.status, 404) << s.path;
    } else {
      EXPECT_EQ(response.status, 200) << s.path;
      EXPECT_EQ(response.body, host.read(s.file)) << s.path;
    }
  }
  EXPECT_EQ(http_get(server.url("/m3000f2/")).content_type.substr(0, 9), "text/html");
  for (const char* station : {"rome", "Tucu_2"}) {
    const HttpResponse redirect = http_get(server.url("/m3000f2/" + std::string(station)));
    EXPECT_EQ(redirect.status, 301) << station;
    EXPECT_EQ(redirect.location, server.url("/m3000f2/" + std::string(station) + "/"));
  }
}

}  // namespace

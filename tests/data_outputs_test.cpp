// The data files and the metrics, written by the program beside and after its pictures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/support/needed_program.h"
#include "testsupport/xml_tree.h"

#include "tests/support/json_schema.h"
#include "tests/support/node_exporter.h"
#include "tests/support/promtool.h"
#include "tests/support/run_program.h"
#include "testsupport/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

// A station whose 14 July 2009 (chart 3 of a run on 17 July) has a value at 13:00 and 13:15,
// a "N/A" at 13:45 and a "NO" at 14:00; its forecast line holds two of the 24 fields.
class DataOutputs : public ::testing::Test {
 protected:
  // Day 195 of 2009 is 14 July, so the four files fall at 13:00, 13:15, 13:45 and 14:00. The first
  // file's station line has a trailing space and a doubled inner one.
  DataOutputs() {
    make_station_folder(station);
    station.write("fc/072009.txt", "\n\n 3.20 2.95\n");
    station.write("data/RM041_2009195130000.TXT", "Rome  station \n\n\n\nM(3000)F2       2.95\n");
    station.write("data/RM041_2009195131500.TXT", "Rome\n\n\n\nM(3000)F2       2.90\n");
    station.write("data/RM041_2009195134500.TXT", "Rome\n\n\n\nM(3000)F2        N/A\n");
    station.write("data/RM041_2009195140000.TXT", "Rome\n\n\n\nM(3000)F2        NO\n");
  }

  // The line of `metric` with the folder label and `labels` after it, in `text`.
  std::string series(const std::string& metric, const std::string& labels = "") const {
    // The pattern starts with a newline and ends at the space before the value, so it matches only
    // a whole series line with exactly these labels. Callers put a newline in front of the metrics
    // text so that its first line can match too.
    return "\nkurvo_m3000f2_" + metric + "{folder=\"" + station.path() + "\",station=\"" +
           std::filesystem::path(station.path()).filename().string() + "\"" + labels + "} ";
  }

  TempDir station;
};

TEST_F(DataOutputs, JsonBesideEveryPictureHoldsTheValuesOfTheFiles) {
  KURVO_NEEDS_PROGRAM("jsonschema");
  // A run on 17 July draws 12 to 17 July as plotM1 to plotM6, with a JSON file beside each
  // picture.
  const Outcome outcome = run_program(station, "--date 2009-07-17 --json");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(station.list("www"), (Names{"plotM1.gif", "plotM1.json", "plotM2.gif", "plotM2.json",
                                        "plotM3.gif", "plotM3.json", "plotM4.gif", "plotM4.json",
                                        "plotM5.gif", "plotM5.json", "plotM6.gif", "plotM6.json"}));

  const std::string text = station.read("www/plotM3.json");
  // The raw text is checked as well: 2.95 must appear as written, not printed with more digits.
  EXPECT_NE(text.find("\"value\": 2.95\n"), std::string::npos) << text;
  const Json document = Json::parse(text);
  // The two forecast fields fill hours 0 and 1, and the other 22 hours are 0.0.
  Json forecast = Json::array();
  for (int hour = 0; hour < 24; ++hour) {
    forecast.push_back({{"hour", hour}, {"value", hour == 0 ? 3.2 : hour == 1 ? 2.95 : 0.0}});
  }
  EXPECT_EQ(document.at("characteristic"), "M(3000)F2");
  EXPECT_EQ(document.at("time_scale"), "UT");
  EXPECT_EQ(document.at("date"), "2009-07-14");
  // The trailing space is dropped and the doubled inner space is kept.
  EXPECT_EQ(document.at("station"), "Rome  station");
  EXPECT_EQ(document.at("forecast"), forecast);
  // Values carry "joined", while N/A and NO carry only a status. "newest" is 13:15, the latest
  // time with a value, not 14:00.
  EXPECT_EQ(document.at("measurements"), Json::parse(R"([
      {"time": "13:00", "value": 2.95, "joined": false},
      {"time": "13:15", "value": 2.9, "joined": false},
      {"time": "13:45", "status": "N/A"}, {"time": "14:00", "status": "NO"}])"));
  EXPECT_EQ(document.at("newest"), "13:15");
  // Only the start of the summary is compared. It counts the N/A as not available but leaves out
  // the NO, and the forecast range includes the zero hours.
  EXPECT_EQ(document.at("summary").get<std::string>().rfind(
                "M(3000)F2 on 14 July 2009: 2 measurements from 13:00 to 13:15 UT, ranging from "
                "2.90 to 2.95, and 1 not available; the forecast ranges from 0.00 to 3.20; ",
                0),
            0u)
      << document.at("summary");
  // The archive copy for day 195 is the same text, byte for byte.
  EXPECT_EQ(station.read("fc/previous_M3000F2_plots/2009195.json"), text);

  // 12 July has no files, so its measurement list is empty and "newest" is null.
  const Json empty_day = Json::parse(station.read("www/plotM1.json"));
  EXPECT_EQ(empty_day.at("date"), "2009-07-12");
  EXPECT_EQ(empty_day.at("measurements"), Json::array());
  EXPECT_TRUE(empty_day.at("newest").is_null());

  const std::vector<std::string> written = json_files_in(station.path());
  // Six JSON files in www and six in the archive folder.
  EXPECT_EQ(written.size(), 12u);
  EXPECT_EQ(chart_day_schema_errors(written), "");
}

TEST_F(DataOutputs, JsonFollowsItsPictureAndAFailedOneFailsTheRun) {
  KURVO_NEEDS_PROGRAM("jsonschema");
  // With www gone, all six published pictures fail. The archive copy of 14 July's JSON is blocked
  // by a folder of the same name.
  std::filesystem::remove_all(station / "www");
  station.make_folder("fc/previous_M3000F2_plots/2009195.json");
  const Outcome outcome = run_program(station, "--date 2009-07-17 --json");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("kurvo_M3000F2: cannot write fc/previous_M3000F2_plots/2009195.json: "
                             "Is a directory\n"),
            std::string::npos)
      << outcome.err;
  // No error names www/plotM3.json, because a JSON file is not attempted when its picture failed.
  EXPECT_EQ(outcome.err.find("www/plotM3.json"), std::string::npos) << outcome.err;
  EXPECT_EQ(station.list("fc/previous_M3000F2_plots"),
            (Names{".station", "2009193.gif", "2009193.json", "2009194.gif", "2009194.json",
                   "2009195.gif", "2009195.json", "2009196.gif", "2009196.json", "2009197.gif",
                   "2009197.json", "2009198.gif", "2009198.json"}));
  std::vector<std::string> written = json_files_in(station / "fc/previous_M3000F2_plots");
  std::erase(written, station / "fc/previous_M3000F2_plots/2009195.json");
  // The blocking folder is removed from the list, leaving five archive JSON files to validate.
  EXPECT_EQ(written.size(), 5u);
  EXPECT_EQ(chart_day_schema_errors(written), "");
}

TEST_F(DataOutputs, MetricsOfASuccessfulRunPassPromtool) {
  KURVO_NEEDS_PROGRAM("promtool");
  const Outcome outcome = run_program(station, "--date 2009-07-17 --metrics run.prom");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Besides run.prom, nothing new is left in the station folder.
  EXPECT_EQ(station.list(), (Names{"data", "fc", "kurvo_M3000F2.ini", "run.prom", "www"}));
  // The leading newline lets series() match the first line too; substr(1) drops it again for
  // promtool.
  const std::string metrics = "\n" + station.read("run.prom");

  using namespace std::chrono;
  const auto newest = sys_days{2009y / July / 14} + 13h + 15min;
  for (const std::string& line : {
           // Chart 3 is 14 July: two values, one N/A and one NO. Chart 4 has no measurement, yet
           // its zero is still written. Chart 6 counts the two fields of the forecast line.
           series("run_success") + "1\n",
           series("pictures_written") + "12\n",
           series("pictures_failed") + "0\n",
           series("station_recognised") + "1\n",
           series("measurements", ",chart=\"3\",kind=\"value\"") + "2\n",
           series("measurements", ",chart=\"3\",kind=\"na\"") + "1\n",
           series("measurements", ",chart=\"3\",kind=\"no\"") + "1\n",
           series("measurements", ",chart=\"4\",kind=\"value\"") + "0\n",
           series("forecast_values", ",chart=\"6\"") + "2\n",
           series("newest_measurement_timestamp_seconds") +
               std::to_string(duration_cast<seconds>(newest.time_since_epoch()).count()) + "\n",
       }) {
    EXPECT_NE(metrics.find(line), std::string::npos) << line << " in" << metrics;
  }
  const PromtoolVerdict verdict = promtool_check(metrics.substr(1));
  EXPECT_EQ(verdict.status, 0) << verdict.output;
}

TEST_F(DataOutputs, MetricsAreWrittenAfterAFailedRunToo) {
  KURVO_NEEDS_PROGRAM("promtool");
  std::filesystem::remove_all(station / "www");
  // Without www, the six archive pictures are written and the six published ones fail.
  EXPECT_EQ(run_program(station, "--date 2009-07-17 --metrics run.prom").status, 1);
  std::string metrics = "\n" + station.read("run.prom");
  EXPECT_NE(metrics.find(series("run_success") + "0\n"), std::string::npos) << metrics;
  EXPECT_NE(metrics.find(series("pictures_written") + "6\n"), std::string::npos);
  EXPECT_NE(metrics.find(series("pictures_failed") + "6\n"), std::string::npos);

  // Without data nothing can be drawn: all 12 pictures fail, the station is not recognised and no
  // newest series is written. The file must still pass promtool.
  std::filesystem::remove_all(station / "data");
  EXPECT_EQ(run_program(station, "--date 2009-07-17 --metrics run.prom").status, 1);
  metrics = "\n" + station.read("run.prom");
  EXPECT_NE(metrics.find(series("pictures_failed") + "12\n"), std::string::npos) << metrics;
  EXPECT_NE(metrics.find(series("station_recognised") + "0\n"), std::string::npos);
  EXPECT_EQ(metrics.find("newest"), std::string::npos);
  const PromtoolVerdict verdict = promtool_check(metrics.substr(1));
  EXPECT_EQ(verdict.status, 0) << verdict.output;
}

TEST_F(DataOutputs, AMetricsFileThatCannotBeWrittenFailsTheRunButNoPicture) {
  // The folder "missing" does not exist, so only the metrics write fails, and the six published
  // pictures are all written.
  const Outcome outcome = run_program(station, "--date 2009-07-17 --metrics missing/run.prom");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "kurvo_M3000F2: cannot write metrics file missing/run.prom: No such file or "
            "directory\n");
  EXPECT_EQ(station.list("www").size(), 6u);
}

// The metrics file is the operator's to name. "-" is standard output; a link is followed and
// stays a link, the file it leads to replaced (or made); a FIFO and a device are written into,
// a FIFO that no process reads failing at once, a full one waited for a while; a socket or a
// folder is refused in one line.
// Neither costs a picture.
TEST_F(DataOutputs, MetricsGoWhereTheirNameLeadsAndReplaceNothingButAFile) {
  KURVO_NEEDS_PROGRAM("promtool");
  const std::string run = "--date 2009-07-17 --metrics ";
  const auto expect_metrics = [](const std::string& text, const std::string& where) {
    EXPECT_TRUE(text.starts_with("# HELP kurvo_m3000f2_run_timestamp_seconds ")) << where << text;
    EXPECT_EQ(promtool_check(text).status, 0) << where;
  };

  // With "-", the metrics go to standard output and nothing goes to standard error.
  const Outcome to_output = run_program(station, run + "-");
  EXPECT_EQ(to_output.status, 0) << to_output.err;
  EXPECT_EQ(to_output.err, "");
  expect_metrics(to_output.out, "standard output");

  station.make_folder("collector");
  station.write("collector/run.prom", "old metrics");
  // link.prom leads to an existing file and dangling.prom to one not yet made. After each run the
  // link is still a link and its target holds fresh metrics, so the collector folder ends with
  // both files.
  std::filesystem::create_symlink("collector/run.prom", station / "link.prom");
  std::filesystem::create_symlink("collector/new.prom", station / "dangling.prom");
  for (const char* link : {"link.prom", "dangling.prom"}) {
    EXPECT_EQ(run_program(station, run + link).status, 0) << link;
    EXPECT_TRUE(std::filesystem::is_symlink(station / link)) << link;
    expect_metrics(station.read(link), link);
  }
  EXPECT_EQ(station.list("collector"), (Names{"new.prom", "run.prom"}));

  ASSERT_EQ(::mkfifo((station / "fifo").c_str(), 0666), 0);
  // No process holds the FIFO open for reading, so the run reports this and exits 1.
  const Outcome unread = run_program(station, run + "fifo");
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err,
            "kurvo_M3000F2: cannot write metrics file fifo: no process reads the FIFO\n");
  // Opened non-blocking, so the open does not wait for a writer and each later read returns only
  // what is there.
  const int reader = ::open((station / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(run_program(station, run + "fifo").status, 0);
  // A single read of up to 64 KiB is expected to take the whole metrics file.
  std::string through_fifo(64 * 1024, '\0');
  const ssize_t got = ::read(reader, through_fifo.data(), through_fifo.size());
  through_fifo.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  expect_metrics(through_fifo, "fifo");

  // A reader that has the FIFO open but has not emptied it: the run waits for room two
  // seconds at most, then says what happened; a reader that makes room in time gets it all.
  const int filler = ::open((station / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(filler, 0);
  // The filler is a second writer, opened non-blocking because a reader already holds the FIFO
  // open.
  const std::string fill(4096, 'x');
  std::size_t filled = 0;
  // A non-blocking write returns -1 once the pipe is full, which ends the loop; "filled" counts
  // the bytes the pipe now holds.
  for (ssize_t put = 0; (put = ::write(filler, fill.data(), fill.size())) > 0;) filled += put;
  const Outcome full = run_program(station, run + "fifo");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "kurvo_M3000F2: cannot write metrics file fifo: the FIFO is full, and its reader took "
            "nothing within 2 seconds\n");
  // This run starts in the background. After half a second the test drains the filler's bytes,
  // making room well within the two seconds allowed.
  StartedProgram slow(station, {"--date", "2009-07-17", "--metrics", "fifo"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::string drained(filled, '\0');
  // The reader is non-blocking, so a read that finds nothing returns -1 and the loop tries again
  // until every filled byte is back.
  for (std::size_t got = 0; got < filled;) {
    const ssize_t more = ::read(reader, drained.data() + got, filled - got);
    if (more > 0) got += static_cast<std::size_t>(more);
  }
  // Only x's are drained, so the run's metrics follow the filler's bytes rather than mixing with
  // them.
  EXPECT_EQ(drained, std::string(filled, 'x'));
  EXPECT_EQ(slow.Wait(), 0);
  ::close(filler);
  through_fifo.assign(64 * 1024, '\0');
  // Once the run has exited, the pipe holds just its metrics.
  const ssize_t slow_got = ::read(reader, through_fifo.data(), through_fifo.size());
  ::close(reader);
  through_fifo.resize(slow_got > 0 ? static_cast<std::size_t>(slow_got) : 0);
  expect_metrics(through_fifo, "a slow reader's fifo");

  // The superuser makes a device of its own, so that a fault cannot replace the system's.
  const std::string device = station / "null";
  // Only the superuser may make a device node; anyone else links to /dev/null, and
  // is_character_file follows that link.
  if (::geteuid() == 0) {
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  } else {
    std::filesystem::create_symlink("/dev/null", device);
  }
  EXPECT_EQ(run_program(station, run + "null").status, 0);
  // The run must write into the device, not replace it with a regular file.
  EXPECT_TRUE(std::filesystem::is_character_file(device));

  // The two refused runs start from folders without pictures, so that the six they list are
  // their own.
  const auto remove_pictures = [&] {
    for (const char* folder : {"www", "fc/previous_M3000F2_plots"}) {
      for (const std::string& name : station.list(folder)) {
        std::filesystem::remove(station / (std::string(folder) + "/" + name));
      }
    }
  };
  const Names published{"plotM1.gif", "plotM2.gif", "plotM3.gif",
                        "plotM4.gif", "plotM5.gif", "plotM6.gif"};
  const Names archived{".station",    "2009193.gif", "2009194.gif", "2009195.gif",
                       "2009196.gif", "2009197.gif", "2009198.gif"};

  remove_pictures();
  // Binding a Unix socket puts a socket file at this path.
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = station / "socket";
  // The path must fit in sun_path with a byte to spare for its terminating zero, which the zeroed
  // address already holds.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const Outcome refused = run_program(station, run + "socket");
  ::close(socket);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "kurvo_M3000F2: cannot write metrics file socket: neither a regular file, a FIFO nor a "
            "character device\n");
  // The socket stays in place, and all pictures of both folders were written despite the refusal.
  EXPECT_TRUE(std::filesystem::is_socket(socket_path));
  EXPECT_EQ(station.list("www"), published);
  EXPECT_EQ(station.list("fc/previous_M3000F2_plots"), archived);

  remove_pictures();
  // www is a folder, so the metrics file is refused there with the system's message, and the
  // pictures inside it are kept.
  const Outcome folder = run_program(station, run + "www");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "kurvo_M3000F2: cannot write metrics file www: Is a directory\n");
  EXPECT_EQ(station.list("www"), published);
  EXPECT_EQ(station.list("fc/previous_M3000F2_plots"), archived);
}

// Every day a chart can show lies from 1900-01-01 to 9999-12-31. A run on 1900-01-06 draws the
// first six, a run on 9999-12-31 the last six, and a redraw reaches both ends; the page, the
// data files and the metrics name each day and its newest measurement alike.
TEST(Dates, TheFirstAndTheLastDaysAreDrawnAndNamedByEveryOutput) {
  KURVO_NEEDS_PROGRAM("jsonschema");
  TempDir station;
  make_station_folder(station);
  // Day 001 of 1900 at 12:30 and day 365 of 9999 at 23:45 are the only measurements, one at each
  // end.
  station.write("data/RM041_1900001123000.TXT", "Rome\n\n\n\nM(3000)F2       2.95\n");
  station.write("data/RM041_9999365234500.TXT", "Rome\n\n\n\nM(3000)F2       3.05\n");
  const std::string outputs = " --json --page --metrics run.prom";
  struct Case {
    const char* today;
    const char* first_chart;  // its archive picture
    const char* newest_day;   // the newest measurement's chart: plotM1 or plotM6
    const char* newest;
    long long newest_seconds;
  };
  const Case cases[] = {
      {"1900-01-06", "1900001", "plotM1", "1900-01-01 12:30", -2208943800LL},
      {"9999-12-31", "9999360", "plotM6", "9999-12-31 23:45", 253402299900LL},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_program(station, "--date " + std::string(c.today) + outputs);
    ASSERT_EQ(outcome.status, 0) << c.today << ": " << outcome.err;
    EXPECT_TRUE(station.exists("fc/previous_M3000F2_plots/" + std::string(c.first_chart) + ".gif"));
    const Names page = elements_of(station.read("www/index.html"), true);
    EXPECT_NE(std::find(page.begin(), page.end(),
                        "p : Newest measurement taken " + std::string(c.newest) + " UT."),
              page.end())
        << c.today;
    const Json data = Json::parse(station.read("www/" + std::string(c.newest_day) + ".json"));
    // The first ten characters of "newest" are the date; what follows the space is the time.
    EXPECT_EQ(data.at("date"), std::string(c.newest).substr(0, 10));
    EXPECT_EQ(data.at("newest"), std::string(c.newest).substr(11));
    EXPECT_EQ(chart_day_schema_errors(json_files_in(station.path())), "") << c.today;
    EXPECT_EQ(run_status_schema_errors({station / "www/status.json"}), "") << c.today;
    EXPECT_NE(station.read("run.prom")
                  .find("\nkurvo_m3000f2_newest_measurement_timestamp_seconds{"
                        "folder=\"" +
                        station.path() + "\",station=\"" +
                        std::filesystem::path(station.path()).filename().string() + "\"} " +
                        std::to_string(c.newest_seconds) + "\n"),
              std::string::npos)
        << c.today;
  }
  // One-day redraws at each end must write 1900001.gif and 9999365.gif.
  EXPECT_EQ(run_program(station, "--archive 1900-01-01 1900-01-01").status, 0);
  EXPECT_EQ(run_program(station, "--archive 9999-12-31 9999-12-31").status, 0);
  EXPECT_TRUE(station.exists("fc/previous_M3000F2_plots/1900001.gif"));
  EXPECT_TRUE(station.exists("fc/previous_M3000F2_plots/9999365.gif"));
}

// The file system and the station may bring any bytes: here a station folder named in
// Latin-1 ("r\xE9me", an "\xE9" as the byte E9) and a station line with such a byte, an
// overlong "<" and a euro sign cut short. Every output carries the same UTF-8 text for them,
// each stray byte one U+FFFD and the cut sequence one, and the metrics reach a monitoring
// server whole.
TEST(TextFromFiles, EveryOutputCarriesTheSameValidUtf8) {
  KURVO_NEEDS_PROGRAM("prometheus-node-exporter");
  KURVO_NEEDS_PROGRAM("curl");
  KURVO_NEEDS_PROGRAM("promtool");
  KURVO_NEEDS_PROGRAM("jsonschema");
  TempDir parent;
  // The folder name holds the byte E9 on its own, which is not valid UTF-8.
  const std::string station = "r\xE9me";
  for (const char* folder : {"/fc/previous_M3000F2_plots", "/data", "/www"}) {
    std::filesystem::create_directories(parent / (station + folder));
  }
  parent.write(station + "/kurvo_M3000F2.ini", "\nfc/\n\ndata/\n\nwww/\n");
  parent.write(station + "/fc/072009.txt", "\n\n 3.20 2.95\n");
  // The file for day 195 at 13:45 has a station line with a stray byte, the two bytes of an
  // overlong form, and a three-byte sequence cut after two.
  parent.write(station + "/data/RM041_2009195134500.TXT",
               "Rome \xE9t\xC0\xBC \xE2\x82 sum\n\n\n\nM(3000)F2       2.95\n");
  TempDir collector;

  const Outcome outcome =
      run_program(parent / station, "--date 2009-07-17 --svg --json --page --metrics '" +
                                        (collector / "station.prom") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.err;

  const std::string fffd = "\xEF\xBF\xBD";
  // E9, C0 and BC each become one U+FFFD and the cut E2 82 one more. Spaces and ASCII letters are
  // kept as they are.
  const std::string line = "Rome " + fffd + "t" + fffd + fffd + " " + fffd + " sum";
  EXPECT_EQ(Json::parse(parent.read(station + "/www/plotM3.json")).at("station"), line);
  EXPECT_EQ(Json::parse(parent.read(station + "/www/status.json")).at("station"), line);
  const std::vector<std::string> written = json_files_in(parent / station);
  // Twelve JSON files: six published and six archived.
  EXPECT_EQ(written.size(), 12u);
  EXPECT_EQ(chart_day_schema_errors(written), "");
  const Names svg = elements_of(parent.read(station + "/www/plotM3.svg"));
  // The SVG's second element is its title, which joins the characteristic, the cleaned station
  // line and the date.
  EXPECT_EQ(svg.at(1), "title : M(3000)F2, " + line + ", 14/07/2009");
  const Names page = elements_of(parent.read(station + "/www/index.html"), true);
  EXPECT_NE(std::find(page.begin(), page.end(), "h1 : M(3000)F2, " + line), page.end());

  // The folder label carries the whole path with the byte replaced; the station label carries just
  // the folder's name.
  const std::string success = "kurvo_m3000f2_run_success{folder=\"" + parent.path() + "/r" + fffd +
                              "me\",station=\"r" + fffd + "me\"} 1\n";
  const std::string metrics = collector.read("station.prom");
  EXPECT_NE(metrics.find("\n" + success), std::string::npos) << metrics;
  const PromtoolVerdict verdict = promtool_check(metrics);
  EXPECT_EQ(verdict.status, 0) << verdict.output;
  // node_textfile_scrape_error 0 shows that the exporter read the file without error, and the
  // series must come through it unchanged.
  const std::string scraped = node_exporter_scrape(collector.path());
  EXPECT_NE(scraped.find("\nnode_textfile_scrape_error 0\n"), std::string::npos) << scraped;
  EXPECT_NE(scraped.find("\n" + success), std::string::npos) << scraped;
}

}  // namespace

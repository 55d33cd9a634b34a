// A run near a full disk writes the same files, and says the same, whether it draws its
// charts one at a time or several at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/run_program.h"
#include "testsupport/temp_dir.h"

namespace {

// The sample station, whose forecast folder (with the temporary bitmaps and the archive) is a
// file system of `size` of its own; nullopt where no file system can be mounted.
class SmallForecastDisk {
 public:
  explicit SmallForecastDisk(const std::string& size) {
    std::filesystem::copy(KURVO_EXAMPLES, station_.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::rename(station_ / "forecast", station_ / "forecast.files");
    station_.make_folder("forecast");
    mounted_ = ::geteuid() == 0 && std::system(("mount -t tmpfs -o size=" + size + " kurvo_test '" +
                                                (station_ / "forecast") + "' 2>/dev/null")
                                                   .c_str()) == 0;
    if (mounted_) {
      std::filesystem::copy(station_ / "forecast.files", station_ / "forecast",
                            std::filesystem::copy_options::recursive);
    }
  }
  ~SmallForecastDisk() {
    if (mounted_) std::system(("umount '" + (station_ / "forecast") + "'").c_str());
  }
  SmallForecastDisk(const SmallForecastDisk&) = delete;
  SmallForecastDisk& operator=(const SmallForecastDisk&) = delete;

  bool mounted() const { return mounted_; }
  const TempDir& station() const { return station_; }

 private:
  TempDir station_;
  bool mounted_ = false;
};

// What a run left: its status, its messages and every picture's bytes.
struct RunResult {
  int status;
  std::string err;
  std::map<std::string, std::string> pictures;
};

RunResult run_with_jobs(const std::string& size, int jobs) {
  SmallForecastDisk disk(size);
  if (!disk.mounted()) return {-1, "", {}};
  const TempDir& station = disk.station();
  const Outcome outcome = run_program(station, "--date 2026-07-03 --jobs " + std::to_string(jobs));
  RunResult result{outcome.status, outcome.err, {}};
  for (const std::string folder : {"www", "forecast", "forecast/previous_M3000F2_plots"}) {
    for (const std::string& name : station.list(folder)) {
      if (name.ends_with(".gif") || name.ends_with(".bmp")) {
        result.pictures[folder + "/" + name] = station.read(folder + "/" + name);
      }
    }
  }
  return result;
}

// A bitmap takes some 194 KiB and a picture some 3 KiB: 160k holds no bitmap, 260k and 320k
// one bitmap and every picture but never two bitmaps. (Where the pictures themselves fill the
// disk, which of them find room depends on the order they are written in.)
TEST(FullDisk, SeveralDrawersWriteWhatOneWritesAndSayTheSame) {
  if (!SmallForecastDisk("260k").mounted()) {
    GTEST_SKIP() << "no file system can be mounted here";
  }
  for (const std::string size : {"160k", "260k", "320k"}) {
    const RunResult alone = run_with_jobs(size, 1);
    if (size != "160k") {
      EXPECT_EQ(alone.status, 0) << alone.err;
      EXPECT_EQ(alone.pictures.size(), 12u) << size;
    }
    if (size == "160k") {
      EXPECT_EQ(alone.pictures.size(), 0u);
    }
    for (const int jobs : {2, 6}) {
      const RunResult together = run_with_jobs(size, jobs);
      EXPECT_EQ(together.status, alone.status) << size << ", --jobs " << jobs;
      EXPECT_EQ(together.err, alone.err) << size << ", --jobs " << jobs;
      EXPECT_EQ(together.pictures, alone.pictures) << size << ", --jobs " << jobs;
    }
  }
}

}  // namespace

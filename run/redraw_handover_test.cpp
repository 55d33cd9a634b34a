// A redraw hands its forecast folder's lock to a waiting run at the next batch boundary, once
// the charts already begun are done, told by the waiting run's own sign and not by time, so
// that the test needs no timing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "run/archive.h"
#include "testsupport/fake_platform.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono;

// Whether a process shows on `folder` that it waits for its lock, as a holder would see it.
bool waiter_shown(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_len = 1;
  const bool shown = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return shown;
}

// Files in memory, locks on a real folder; when the redraw writes its third archive picture,
// a run starts waiting for the lock, and the write returns once the run shows that it waits.
// The run counts the archive pictures written when it gets in.
class FilesWithARunArriving : public MemoryFileSystem {
 public:
  explicit FilesWithARunArriving(std::string lock_folder) : lock_folder_(std::move(lock_folder)) {}
  ~FilesWithARunArriving() override {
    if (run_.joinable()) run_.join();
  }

  std::unique_ptr<FolderLock> LockFolder(const std::string&, milliseconds wait) override {
    return std::make_unique<FolderLock>(lock_folder_, wait);
  }

  bool WriteFile(const std::string& path, const void* data, std::size_t size, Durability durability,
                 std::string* err) override {
    const bool written = MemoryFileSystem::WriteFile(path, data, size, durability, err);
    if (path.ends_with(".gif") && ++archived_ == 3) {
      run_ = std::thread([this] {
        const FolderLock run(lock_folder_, minutes(1));
        if (run.outcome() == FolderLock::Outcome::held) archived_when_run_got_in = archived_.load();
      });
      // Bounded only so that a lock that shows no sign fails the test instead of hanging it.
      const auto give_up = steady_clock::now() + seconds(30);
      while (!waiter_shown(lock_folder_) && steady_clock::now() < give_up) {
        std::this_thread::sleep_for(milliseconds(1));
      }
      EXPECT_TRUE(waiter_shown(lock_folder_)) << "the waiting run shows no sign";
    }
    return written;
  }

  std::atomic<int> archived_when_run_got_in{-1};

 private:
  std::string lock_folder_;
  std::atomic<int> archived_{0};
  std::thread run_;
};

// The pass begins at most eight charts a drawer ahead of the one it reports: the run, waiting
// from the third, gets in within eight more, long before the redraw's end, and the redraw
// then draws every day.
TEST(RedrawHandover, AWaitingRunGetsInAtTheNextBatchAndTheRedrawGoesOn) {
  TempDir lock_folder;
  FakePlatform window;
  FilesWithARunArriving files(lock_folder.path());
  files.files["/station/kurvo_M3000F2.ini"] = "\nfc/\n\ndata/\n\nwww/\n";
  files.folders = {{"fc", true}, {"fc/previous_M3000F2_plots", true}, {"data", true}};
  const Platform platform{
      {{window.surface, window.converter}}, files, window.clock, window.diagnostics};

  const RunOutcome outcome =
      redraw_archive(platform, "/station", {}, {2009y / July / 1, 2009y / July / 30});
  EXPECT_EQ(outcome.pictures_written(), 30);
  EXPECT_GE(files.archived_when_run_got_in, 3);
  EXPECT_LE(files.archived_when_run_got_in, 3 + 8);
}

}  // namespace

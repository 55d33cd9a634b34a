#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Two locks of one folder exclude each other even within one process, since each is taken on
// a descriptor of its own.
TEST(FolderLock, ASecondLockWaitsForTheFirstAndTimesOut) {
  TempDir dir;
  {
    const FolderLock first(dir.path(), 0ms);
    ASSERT_EQ(first.outcome(), FolderLock::Outcome::held) << first.reason();

    const auto start = std::chrono::steady_clock::now();
    const FolderLock second(dir.path(), 200ms);
    EXPECT_EQ(second.outcome(), FolderLock::Outcome::timed_out);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
  }
  const FolderLock after_the_first(dir.path(), 0ms);
  EXPECT_EQ(after_the_first.outcome(), FolderLock::Outcome::held);
}

TEST(FolderLock, NothingIsLockedWhereNoFolderIsAndNoFileIsMade) {
  TempDir dir;
  dir.write("file", "not a folder");
  EXPECT_EQ(FolderLock(dir / "missing", 0ms).outcome(), FolderLock::Outcome::folder_missing);
  EXPECT_EQ(FolderLock(dir / "file", 0ms).outcome(), FolderLock::Outcome::folder_missing);
  {
    const FolderLock held(dir.path(), 0ms);
    EXPECT_EQ(held.outcome(), FolderLock::Outcome::held);
    EXPECT_EQ(held.reason(), "");
  }
  EXPECT_EQ(dir.list(), std::vector<std::string>{"file"});
}

// The hand-over is told by the waiter's own sign, not by time: the holder lets go and comes
// back only after the waiter has taken the lock, however slow either is.
TEST(FolderLock, AHolderThatLetsWaitersThroughComesBackAfterThem) {
  TempDir dir;
  FolderLock redraw(dir.path(), 0ms);
  ASSERT_EQ(redraw.outcome(), FolderLock::Outcome::held);
  EXPECT_FALSE(redraw.Awaited());

  std::promise<void> release;
  std::atomic<bool> waiter_held{false};
  std::thread run([&dir, &waiter_held, done = release.get_future()] {
    const FolderLock waiter(dir.path(), 10min);
    waiter_held = waiter.outcome() == FolderLock::Outcome::held;
    done.wait();
  });
  while (!redraw.Awaited()) std::this_thread::sleep_for(1ms);
  redraw.LetWaitersThrough(10min);
  EXPECT_EQ(FolderLock(dir.path(), 0ms).outcome(), FolderLock::Outcome::timed_out);
  release.set_value();
  run.join();
  EXPECT_TRUE(waiter_held);
  const FolderLock again(dir.path(), 0ms);
  EXPECT_EQ(again.outcome(), FolderLock::Outcome::held);
  EXPECT_FALSE(again.Awaited());
}

}  // namespace

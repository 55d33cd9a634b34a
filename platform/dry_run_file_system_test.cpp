// The dry-run file system's lock: probed as a run's lock would open the folder, never taken.
#include "platform/dry_run_file_system.h"

#include <gtest/gtest.h>

#include "testsupport/memory_file_system.h"

namespace {

TEST(DryRunLock, IsProbedAsARunsLockWouldOpenTheFolder) {
  MemoryFileSystem real;
  real.folders = {{"fc", true}, {"locked", true}};
  real.files["plain"] = "a file";
  real.unreadable = {"locked"};
  DryRunFileSystem files(real);
  struct Case {
    const char* folder;
    FolderLock::Outcome outcome;
  };
  for (const Case& c :
       {Case{"fc/", FolderLock::Outcome::held}, Case{"locked/", FolderLock::Outcome::failed},
        Case{"missing/", FolderLock::Outcome::folder_missing},
        Case{"plain/", FolderLock::Outcome::folder_missing}}) {
    EXPECT_EQ(files.LockFolder(c.folder, std::chrono::milliseconds::zero())->outcome(), c.outcome)
        << c.folder;
  }
}

}  // namespace

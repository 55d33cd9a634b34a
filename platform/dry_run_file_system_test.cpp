// The dry-run file system: writes checked and kept in memory, the lock probed, never taken.
#include "platform/dry_run_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/memory_file_system.h"
#include "testsupport/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// A dry run over a real folder holding "www/old.gif", a file "fc" where a folder is
// expected, and a folder "www/plotM1.gif" where a picture is.
class DryRun : public ::testing::Test {
 protected:
  DryRun() {
    folder.make_folder("www");
    folder.write("www/old.gif", "on disk");
    folder.write("fc", "a file");
    folder.make_folder("www/plotM1.gif");
  }
  // Clears `err` first, so that each case reads the reason of its own write; the durability is
  // passed, but the dry run takes no notice of it.
  bool write(const std::string& name, const std::string& content) {
    err.clear();
    return dry.WriteFile(folder / name, content.data(), content.size(), Durability::kFlushed, &err);
  }
  Names listed(const std::string& name) {
    Names names;
    std::string list_err;
    EXPECT_TRUE(dry.List(
        folder / name, [&](std::string_view n) { names.emplace_back(n); }, &list_err))
        << list_err;
    return names;
  }

  TempDir folder;
  PosixFileSystem real;
  // Declared after `real`, so the file system it wraps is built before it and outlives it.
  DryRunFileSystem dry{real};
  std::string err;
};

TEST_F(DryRun, AWriteThatWouldSucceedIsSeenByLaterReadsAndListingsButNotOnDisk) {
  ASSERT_TRUE(write("www/plotM2.gif", "picture")) << err;
  ASSERT_TRUE(write("www/old.gif", "replaced")) << err;
  EXPECT_EQ(folder.read("www/old.gif"), "on disk");
  // The disk listing shows that the real write never happened: plotM2.gif is not there.
  EXPECT_EQ(folder.list("www"), (Names{"old.gif", "plotM1.gif"}));
  std::string contents;
  ASSERT_TRUE(dry.ReadFile(folder / "www/plotM2.gif", 100, &contents, &err)) << err;
  EXPECT_EQ(contents, "picture");
  ASSERT_TRUE(dry.ReadFile(folder / "www/old.gif", 100, &contents, &err)) << err;
  EXPECT_EQ(contents, "replaced");
  // plotM1.gif is left out because it is a folder, and old.gif comes once although it is both on
  // disk and written here; the names are sorted because a listing promises no order.
  Names names = listed("www/");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"old.gif", "plotM2.gif"}));  // files only, old.gif once
}

TEST_F(DryRun, AWriteTheRealOneWouldFailFailsWithTheReasonAndKeepsNothing) {
  const struct {
    const char* name;
    std::string reason;
  } cases[] = {{"data/x.gif", "folder " + (folder / "data") + " missing"},
               {"fc/grafico1.bmp", (folder / "fc") + " is not a folder"},
               {"www/plotM1.gif", "a folder is in its place"}};
  // Each write meets one of the real checks: the folder missing, a file in the folder's place, a
  // folder in the file's place.
  for (const auto& c : cases) {
    EXPECT_FALSE(write(c.name, "picture")) << c.name;
    EXPECT_EQ(err, c.reason) << c.name;
  }
  std::string contents;
  // The failed write kept nothing, so the read falls through to the disk, where the folder is
  // missing.
  EXPECT_FALSE(dry.ReadFile(folder / "data/x.gif", 100, &contents, &err));
}

TEST_F(DryRun, KillForgetsAWriteAndLeavesFilesOnDisk) {
  ASSERT_TRUE(write("www/plotM2.gif", "picture")) << err;
  EXPECT_TRUE(dry.Kill(folder / "www/plotM2.gif", &err));
  EXPECT_EQ(listed("www/"), Names{"old.gif"});
  // Killing a file that is only on disk succeeds, yet the file stays, as the next line reads.
  EXPECT_TRUE(dry.Kill(folder / "www/old.gif", &err));
  EXPECT_EQ(folder.read("www/old.gif"), "on disk");
  // A name neither written here nor on disk fails with the system's wording for a missing file.
  EXPECT_FALSE(dry.Kill(folder / "www/plotM3.gif", &err));
  EXPECT_EQ(err, "No such file or directory");
}

TEST(DryRunLock, IsProbedAsARunsLockWouldOpenTheFolder) {
  MemoryFileSystem real;
  real.folders = {{"fc", true}, {"locked", true}};
  real.files["plain"] = "a file";
  real.unreadable = {"locked"};
  DryRunFileSystem files(real);
  struct Case {
    const char* folder;
    FolderLock::Outcome outcome;
    const char* reason;  // the real file system's, as a run's lock would give it
  };
  // A folder that cannot be opened fails with the reason the real file system gives; a missing
  // path and a plain file both give nothing to lock.
  for (const Case& c : {Case{"fc/", FolderLock::Outcome::held, ""},
                        Case{"locked/", FolderLock::Outcome::failed, "Permission denied"},
                        Case{"missing/", FolderLock::Outcome::folder_missing, ""},
                        Case{"plain/", FolderLock::Outcome::folder_missing, ""}}) {
    // The wait is zero: no lock is taken, so there is nothing to wait for.
    const auto lock = files.LockFolder(c.folder, std::chrono::milliseconds::zero());
    EXPECT_EQ(lock->outcome(), c.outcome) << c.folder;
    EXPECT_EQ(lock->reason(), c.reason) << c.folder;
  }
}

}  // namespace

// A folder whose files are opened by name without looking the folder up again.
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Opens names relative to a handle on the folder, so that the folder's path is resolved once
// rather than at each of the day's 1,440 tries. Where the folder cannot be opened the names
// are tried by their full paths, which then fail as they would have anyway.
class PosixFolder : public Folder {
 public:
  explicit PosixFolder(const std::string& folder)
      : prefix_(folder),
        fd_(::open(prefix_.empty() ? "." : prefix_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~PosixFolder() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixFolder(const PosixFolder&) = delete;
  PosixFolder& operator=(const PosixFolder&) = delete;

  std::unique_ptr<TextFile> Open(const std::string& name) override {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;  // as in PosixFileSystem::Open
    const int fd =
        fd_ >= 0 ? ::openat(fd_, name.c_str(), kFlags) : ::open((prefix_ + name).c_str(), kFlags);
    if (fd < 0) return nullptr;
    std::string unused;
    return TextFile::FromDescriptor(fd, &unused);
  }

 private:
  std::string prefix_;
  int fd_;
};

// Opens names by their full paths through the file system's own `Open`.
class PrefixFolder : public Folder {
 public:
  PrefixFolder(FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}

  std::unique_ptr<TextFile> Open(const std::string& name) override {
    std::string unused;
    return files_.Open(folder_ + name, &unused);
  }

 private:
  FileSystem& files_;
  std::string folder_;
};

}  // namespace

std::unique_ptr<Folder> FileSystem::OpenFolder(const std::string& folder) {
  return std::make_unique<PrefixFolder>(*this, folder);
}

std::unique_ptr<Folder> PosixFileSystem::OpenFolder(const std::string& folder) {
  return std::make_unique<PosixFolder>(folder);
}

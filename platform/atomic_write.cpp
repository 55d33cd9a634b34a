// Writing a whole file through a temporary file, so that readers never see it half-written,
// and deleting files that a termination signal would otherwise leave behind.
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/temporary_names.h"
#include "platform/termination.h"

namespace {

// A new file gets the mode a plain create would give (mkstemp alone would make it private to
// the owner), so that a web server can read the published picture. The umask can only be read
// by setting it, so the reading is one drawer's at a time: a drawer reading the mask while
// another has it cleared would publish a file that anyone may write.
mode_t mode_for_new_files() {
  static std::mutex reading;
  const std::lock_guard<std::mutex> one_at_a_time(reading);
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file that replaces `path` keeps its permission bits, and its group where the process
// may set it, so that whoever could read the old picture reads the new one whatever the
// run's umask. The group cannot be kept where the run's user is not in it; the file then has
// the run's group, as a new file would.
bool take_attributes_of(const std::string& path, int fd) {
  struct stat replaced {};
  if (::stat(path.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) {
    return ::fchmod(fd, mode_for_new_files()) == 0;
  }
  if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0 && errno != EPERM) return false;
  return ::fchmod(fd, replaced.st_mode & 0777) == 0;
}

bool write_all(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Creates the temporary file of `path` and records it for deletion should a termination
// signal end the process; -1 with errno set when it cannot be created.
int create_temporary(const std::string& path, std::string* temporary) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string name(kTemporaryStart);
  name += target.filename().string();
  name += kTemporaryEnd;
  *temporary = (folder / name).string();

  const TerminationSignalsHeld held;
  const int fd = ::mkstemp(temporary->data());
  if (fd >= 0) record_temporary_file(*temporary);
  return fd;
}

// Renames the temporary file over `path`, or deletes it when `path` is null, and forgets
// it in the same step; false with errno set when the rename fails, the file then deleted. A
// file that is itself temporary stays recorded under its new name until it is deleted.
bool finish_temporary(const std::string& temporary, const std::string* path,
                      Durability durability) {
  const TerminationSignalsHeld held;
  if (path != nullptr && durability == Durability::kTemporary) record_temporary_file(*path);
  const bool renamed = path != nullptr && ::rename(temporary.c_str(), path->c_str()) == 0;
  const int rename_error = errno;
  if (!renamed) {
    ::unlink(temporary.c_str());
    if (path != nullptr && durability == Durability::kTemporary) forget_temporary_file(*path);
  }
  forget_temporary_file(temporary);
  errno = rename_error;
  return renamed;
}

}  // namespace

// The temporary file reaches the disk before it replaces the old one, so that a crash
// leaves the old file or the new one, never an empty file under the name.
bool PosixFileSystem::WriteFile(const std::string& path, const void* data, std::size_t size,
                                Durability durability, std::string* err) {
  std::string temporary;
  const int fd = create_temporary(path, &temporary);
  if (fd < 0) {
    *err = std::strerror(errno);
    return false;
  }
  const bool written = take_attributes_of(path, fd) && write_all(fd, data, size) &&
                       (durability == Durability::kTemporary || Flush(fd));
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  const int close_error = errno;
  if (!written || !closed) {
    finish_temporary(temporary, nullptr, durability);
    *err = std::strerror(written ? close_error : write_error);
    return false;
  }
  if (!finish_temporary(temporary, &path, durability)) {
    *err = std::strerror(errno);
    return false;
  }
  return true;
}

bool PosixFileSystem::Flush(int fd) { return ::fsync(fd) == 0; }

// A temporary file is forgotten in the step that deletes it, so that a signal meanwhile finds
// it recorded or gone.
bool PosixFileSystem::Kill(const std::string& path, std::string* err) {
  const TerminationSignalsHeld held;
  const bool deleted = ::unlink(path.c_str()) == 0;
  if (!deleted) *err = std::strerror(errno);
  forget_temporary_file(path);
  return deleted;
}

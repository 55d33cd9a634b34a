// Writing the file the command line names: a regular file, a link to one, a FIFO or a device.
#include "platform/file_system.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

bool FileSystem::WriteNamedFile(const std::string& path, const void* data, std::size_t size,
                                std::string* err) {
  return WriteFile(path, data, size, Durability::kFlushed, err);
}

namespace {

// The file a chain of symbolic links starting at `path` ends in, which need not exist: a link
// relative to its folder is read from there. False, with the reason in `*err`, when a link
// cannot be read or the chain is longer than the system follows.
bool end_of_links(const std::string& path, std::string* end, std::string* err) {
  constexpr int kMostLinks = 40;  // as the system follows when it resolves a path
  std::filesystem::path current(path);
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
      *end = current.string();
      return true;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) {
      *err = error.message();
      return false;
    }
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  *err = std::strerror(ELOOP);
  return false;
}

// How long a full FIFO's reader may take, in all, to make room for what is written into it.
constexpr std::chrono::seconds kSlowReaderWait{2};

// Writes into a descriptor opened without waiting; where it is full, waits for room up to
// `kSlowReaderWait` in all. False, with errno set (EAGAIN when the time ran out), when it
// cannot; `*taken` is how much was written.
bool write_with_room(int fd, const void* data, std::size_t size, std::size_t* taken) {
  const auto deadline = std::chrono::steady_clock::now() + kSlowReaderWait;
  const char* bytes = static_cast<const char*>(data);
  *taken = 0;
  while (*taken < size) {
    const ssize_t written = ::write(fd, bytes + *taken, size - *taken);
    if (written >= 0) {
      *taken += static_cast<std::size_t>(written);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return false;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd room{fd, POLLOUT, 0};
    if (left.count() <= 0 || ::poll(&room, 1, static_cast<int>(left.count())) == 0) {
      errno = EAGAIN;
      return false;
    }
  }
  return true;
}

// Why a slow reader took less than `size` bytes.
std::string slow_reader(std::size_t taken, std::size_t size) {
  const std::string wait = std::to_string(kSlowReaderWait.count()) + " seconds";
  if (taken == 0) return "the FIFO is full, and its reader took nothing within " + wait;
  return "the FIFO's reader took only " + std::to_string(taken) + " of " + std::to_string(size) +
         " bytes within " + wait;
}

// A FIFO or a character device has no name to replace: the text is written into it. It is
// opened without waiting, so that a FIFO that no process has open for reading fails at once;
// a reader that is there but slow gets a while to make room, never longer.
bool write_into(const std::string& path, bool fifo, const void* data, std::size_t size,
                std::string* err) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *err = fifo && errno == ENXIO ? "no process reads the FIFO" : std::strerror(errno);
    return false;
  }
  std::size_t taken = 0;
  const bool written = write_with_room(fd, data, size, &taken);
  const int write_error = errno;
  ::close(fd);
  if (!written) {
    *err = write_error == EAGAIN ? slow_reader(taken, size) : std::strerror(write_error);
    return false;
  }
  return true;
}

}  // namespace

// The kind is asked of what the path leads to, as opening it would find it, so that a link
// to a device, /dev/stdout among them, reaches the device.
bool PosixFileSystem::WriteNamedFile(const std::string& path, const void* data, std::size_t size,
                                     std::string* err) {
  struct stat info {};
  const bool there = ::stat(path.c_str(), &info) == 0;
  if (!there && errno != ENOENT) {
    *err = std::strerror(errno);
    return false;
  }
  if (there && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
    return write_into(path, S_ISFIFO(info.st_mode), data, size, err);
  }
  if (there && !S_ISREG(info.st_mode)) {
    *err = S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                                 : "neither a regular file, a FIFO nor a character device";
    return false;
  }
  std::string file;
  return end_of_links(path, &file, err) && WriteFile(file, data, size, Durability::kFlushed, err);
}

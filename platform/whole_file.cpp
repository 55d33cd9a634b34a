// Reading a whole file, up to a limit.
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

bool PosixFileSystem::ReadFile(const std::string& path, std::size_t limit, std::string* contents,
                               std::string* err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *err = std::strerror(errno);
    return false;
  }
  // The buffer grows a block at a time rather than to the limit at once, which would fill
  // megabytes with zeros for every small file; one byte past the limit is asked for, to
  // tell a file of exactly `limit` bytes from a longer one.
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t filled = 0;
  int read_error = 0;
  while (filled <= limit) {
    if (filled == contents->size()) contents->resize(std::min(filled + kBlock, limit + 1));
    const ssize_t got = ::read(fd, contents->data() + filled, contents->size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      read_error = got < 0 ? errno : 0;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  contents->resize(filled);
  if (read_error != 0) {
    *err = std::strerror(read_error);
    return false;
  }
  if (filled > limit) {
    *err = "larger than " + std::to_string(limit) + " bytes";
    return false;
  }
  return true;
}

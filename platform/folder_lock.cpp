// An exclusive lock on a folder, so that processes working in it take turns.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {

// How often a waiting process tries the lock again: short beside a run, so that runs queued
// behind one another follow closely, and long enough to cost no noticeable processor time.
constexpr std::chrono::milliseconds kRetryInterval{20};

}  // namespace

namespace {

int open_folder(const std::string& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

bool FolderLock::Opens(const std::string& folder, std::string* err) {
  const int fd = open_folder(folder);
  if (fd < 0) {
    *err = std::strerror(errno);
    return false;
  }
  ::close(fd);
  return true;
}

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds wait)
    : fd_(open_folder(folder)) {
  if (fd_ < 0) {
    const int error = errno;
    outcome_ = error == ENOENT || error == ENOTDIR ? Outcome::folder_missing : Outcome::failed;
    if (outcome_ == Outcome::failed) reason_ = std::strerror(error);
    return;
  }
  outcome_ = Wait(wait);
  if (outcome_ != Outcome::held) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::Outcome FolderLock::Wait(std::chrono::milliseconds wait) {
  const Outcome outcome = TryUntil(wait);
  ShowWaiting(false);
  return outcome;
}

// The lock is tried without blocking and retried until the wait is over: a blocking flock
// could not be given a deadline without a timer signal. Only the errors of a file system
// that has no locks at all make the lock unavailable; any other keeps it from being taken.
// While it waits, the process shows it, so that a holder that takes turns (a long redraw)
// lets it in.
FolderLock::Outcome FolderLock::TryUntil(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (bool shown = false;; shown = true) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::held;
    if (errno == EINTR) continue;
    const int error = errno;
    if (error != EWOULDBLOCK) {
      reason_ = std::strerror(error);
      const bool no_locks = error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
      return no_locks ? Outcome::unavailable : Outcome::failed;
    }
    if (std::chrono::steady_clock::now() >= deadline) return Outcome::timed_out;
    if (!shown) ShowWaiting(true);
    std::this_thread::sleep_for(kRetryInterval);
  }
}

void FolderLock::ShowWaiting(bool waiting) const {
  struct flock sign {};
  sign.l_type = waiting ? F_RDLCK : F_UNLCK;
  sign.l_whence = SEEK_SET;
  sign.l_start = 0;
  sign.l_len = 1;
  ::fcntl(fd_, F_OFD_SETLK, &sign);  // without the sign a waiter only waits longer
}

// The holder shows no sign of its own: any lock on the first byte is a waiter's.
bool FolderLock::Awaited() const {
  if (fd_ < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 1;
  return ::fcntl(fd_, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// A waiter tries the lock again every `kRetryInterval` and drops its sign once it holds it:
// waiting for the signs to go, instead of for a while, lets every waiter in however loaded the
// machine is.
void FolderLock::LetWaitersThrough(std::chrono::milliseconds wait) {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (Awaited() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kRetryInterval);
  }
  ::close(fd_);
  fd_ = -1;
}

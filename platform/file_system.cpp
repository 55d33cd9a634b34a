// The file system as the program sees it: the current directory, folder names, text input and
// what a path names; writing, listing and reading whole files have files of their own.
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

bool current_directory(std::string* path, std::string* err) {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) {
    *err = error.message();
    return false;
  }
  *path = directory.string();
  return true;
}

bool enter_directory(const std::string& folder, std::string* err) {
  if (::chdir(folder.c_str()) == 0) return true;
  *err = std::strerror(errno);
  return false;
}

bool make_folder(const std::string& folder, std::string* err) {
  if (::mkdir(folder.c_str(), 0777) == 0) return true;
  *err = std::strerror(errno);
  return false;
}

bool make_link(const std::string& target, const std::string& path, std::string* err) {
  if (::symlink(target.c_str(), path.c_str()) == 0) return true;
  *err = std::strerror(errno);
  return false;
}

bool remove_entry(const std::string& path) { return ::remove(path.c_str()) == 0; }

bool folder_empty(const std::string& folder, bool* empty, std::string* err) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    *err = error.message();
    return false;
  }
  *empty = entries == std::filesystem::directory_iterator();
  return true;
}

// Files are opened without waiting, so that a pipe does not hold the run until something
// writes to it; a regular file reads the same either way.
std::unique_ptr<TextFile> PosixFileSystem::Open(const std::string& path, std::string* err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *err = std::strerror(errno);
    return nullptr;
  }
  return TextFile::FromDescriptor(fd, err);
}

bool PosixFileSystem::SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

PathKind PosixFileSystem::Kind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return PathKind::missing;
  if (!S_ISDIR(info.st_mode)) return PathKind::file;
  return ::access(path.c_str(), W_OK | X_OK) == 0 ? PathKind::writable_folder : PathKind::folder;
}

bool PosixFileSystem::Lockable(const std::string& folder, std::string* err) {
  return FolderLock::Opens(folder, err);
}

std::unique_ptr<FolderLock> PosixFileSystem::LockFolder(const std::string& folder,
                                                        std::chrono::milliseconds wait) {
  return std::make_unique<FolderLock>(folder, wait);
}

std::vector<std::string> PosixFileSystem::RemoveLeftovers(const WrittenNames& written) {
  return remove_leftovers(written);
}

// The file system of the check: real reads, writes checked and kept in memory.
#include "platform/dry_run_file_system.h"

#include <filesystem>
#include <set>

// A name both on disk and written here is given once.
bool DryRunFileSystem::List(const std::string& folder, const NameVisitor& each, std::string* err) {
  // The names of files written here whose folder part equals `folder` as given, dot names left out
  // as the real listing leaves them out; a set, so that the disk pass can ask about each name.
  std::set<std::string, std::less<>> written_here;
  for (const auto& [path, content] : written_) {
    const std::string name = path.substr(folder_of(path).size());
    if (folder_of(path) == folder && name.front() != '.') written_here.insert(name);
  }
  // A name on disk that is also written here is held back, so that it comes once, in the second
  // pass.
  const auto on_disk = [&](std::string_view name) {
    if (!written_here.contains(name)) each(name);
  };
  // When the real folder cannot be listed, nothing written here is given either.
  if (!real_.List(folder, on_disk, err)) return false;
  for (const std::string& name : written_here) each(name);
  return true;
}

bool DryRunFileSystem::ReadFile(const std::string& path, std::size_t limit, std::string* contents,
                                std::string* err) {
  const auto found = written_.find(path);
  if (found == written_.end()) return real_.ReadFile(path, limit, contents, err);
  *contents = found->second;
  return true;
}

// The reasons are worded for a reader who wants to know what to fix, naming the folder.
bool DryRunFileSystem::WriteFile(const std::string& path, const void* data, std::size_t size,
                                 Durability, std::string* err) {
  const std::filesystem::path target(path);
  // A bare name's folder is the current directory.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  switch (real_.Kind(folder)) {
    case PathKind::missing:
      *err = "folder " + folder + " missing";
      return false;
    case PathKind::file:
      *err = folder + " is not a folder";
      return false;
    case PathKind::folder:
      *err = "folder " + folder + " not writable";
      return false;
    case PathKind::writable_folder:
      break;
  }
  // A file in the way is accepted, since the real write would replace it; only a folder there
  // fails.
  const PathKind in_place = real_.Kind(path);
  if (in_place == PathKind::folder || in_place == PathKind::writable_folder) {
    *err = "a folder is in its place";
    return false;
  }
  // A second write to the same path replaces the first in memory.
  written_[path].assign(static_cast<const char*>(data), size);
  return true;
}

bool DryRunFileSystem::Kill(const std::string& path, std::string* err) {
  // A file written here is forgotten; a file only on disk stays there, and the call only checks
  // that it exists.
  if (written_.erase(path) > 0) return true;
  if (real_.Kind(path) == PathKind::file) return true;
  *err = "No such file or directory";
  return false;
}

std::unique_ptr<FolderLock> DryRunFileSystem::LockFolder(const std::string& folder,
                                                         std::chrono::milliseconds) {
  const std::string named = folder_named(folder);
  const PathKind kind = real_.Kind(named);
  // A file where the folder should be counts as nothing to lock, as a missing folder does.
  if (kind == PathKind::missing || kind == PathKind::file) {
    return std::make_unique<FolderLock>(FolderLock::Outcome::folder_missing);
  }
  std::string err;
  if (!real_.Lockable(named, &err)) {
    return std::make_unique<FolderLock>(FolderLock::Outcome::failed, err);
  }
  return std::make_unique<FolderLock>(FolderLock::Outcome::held);
}

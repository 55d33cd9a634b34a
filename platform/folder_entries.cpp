// What an entry of a folder's listing is.
#include "platform/folder_entries.h"

#include <fcntl.h>
#include <sys/stat.h>

// Whether a listed entry is a regular file, following a symbolic link as opening it would;
// the entry's type is asked of the file system only where the listing does not carry it.
bool is_regular_file(DIR* listing, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return ::fstatat(::dirfd(listing), entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// Whether a listed entry is a regular file itself: a link, or anything else of the name of
// a temporary file, is none of this program's.
bool is_plain_file(DIR* listing, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_REG;
  struct stat info {};
  return ::fstatat(::dirfd(listing), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode);
}

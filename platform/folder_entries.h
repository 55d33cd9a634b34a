// What an entry of a folder's listing is, asked of the listing where it can tell.
#pragma once

#include <dirent.h>

/// Whether a listed entry is a regular file, following a symbolic link as opening it would.
bool is_regular_file(DIR* listing, const dirent& entry);

/// Whether a listed entry is a regular file itself, not a link to one.
bool is_plain_file(DIR* listing, const dirent& entry);

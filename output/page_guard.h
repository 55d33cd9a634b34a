// Whether a page may be written over the file in its place: only over a page this program
// wrote, so that a site's own index.html is never replaced.
#pragma once

#include <functional>
#include <string>

#include "platform/file_system.h"

/// The content of the "generator" meta element that heads every page this program writes:
/// its name and version, "kurvo_M3000F2 0.1.0", by which a later run knows the page as its
/// own.
std::string generator_mark();

/// Why the file at `path`, where a page of this program is to be written, must be left as it
/// is; "" when nothing is there or it is a page this program wrote: one whose head carries a
/// generator meta element beginning with the program's name, or a station or archive page of
/// the versions before that mark, known by its title and style. Reads only the file's head, within
/// `TextFile::kReadBudget`, and never waits on a FIFO; a file that cannot be read is not taken
/// for the program's own.
std::string page_not_ours(FileSystem& files, const std::string& path);

/// Why the file at `path`, a place where this program writes a file of a fixed name, must be
/// left as it is; "" when nothing is there or `ours` knows the text as the program's: "a
/// folder", "cannot read it: …" or "no mark of this program".
std::string place_not_ours(FileSystem& files, const std::string& path,
                           const std::function<bool(TextFile&)>& ours);

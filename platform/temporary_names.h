// The names of the temporary files through which whole files are written, which the sweep of a
// killed run's leftovers recognises.
#pragma once

#include <string_view>

// The temporary file of a file `name` is ".<name>.XXXXXX" in the same folder, the X made
// unique by mkstemp, which puts letters and digits there; the leftovers of killed runs are
// recognised by this pattern alone.
inline constexpr std::string_view kTemporaryStart = ".";
inline constexpr std::string_view kTemporaryEnd = ".XXXXXX";
inline constexpr std::string_view kTemporaryEndPattern =
    ".[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]";

// Standard output flushed at the end of the process, a lost write reported.
#pragma once

#include <string>

/// Flushes standard output. False, with the reason in `*err`, when anything written to it
/// was lost, so that a report or a help text that never arrived is not taken for success.
bool flush_standard_output(std::string* err);

// Standard output flushed at the end of the process, a lost write reported.
#pragma once

#include <string>

/// Gives standard output that is not a terminal a buffer of 64 KiB, so that the help, the
/// version and most reports reach the final flush whole and a lost write is seen there with
/// its cause (a write that fails midway leaves no cause behind). Called before any output.
void buffer_standard_output();

/// Flushes standard output. False, with the reason in `*err`, when anything written to it
/// was lost, so that a report or a help text that never arrived is not taken for success.
bool flush_standard_output(std::string* err);

// The texts of --help and --version, as GNU tools give them.
#pragma once

#include <string_view>

/// What --help (and -h) prints: the usage, every option, the exit status and where to report
/// bugs.
extern const std::string_view kHelpText;

/// What --version prints: the program, its version, the copyright and the licence.
extern const std::string_view kVersionText;

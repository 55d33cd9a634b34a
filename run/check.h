// The check: what a run, or an archive redraw, would find and write, found by the run's own
// skeleton on a file system that writes nothing, and reported on standard output.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "run/command_line.h"
#include "run/platform.h"
#include "run/run_outcome.h"

/// Rehearses a run (or, with `archive`, the redraw of those days) in `cartella_programma`
/// (the station folder) on the skeleton of a run, with the lock probed, not taken, and every
/// write checked and kept in memory, going on past what would stop a run to say what else it
/// would meet; writes the report on `out`. Returns true when the run
/// would write every picture without a settings warning, when the measurement folder holds
/// a file, with the station recognised from it, for a run with the forecast file of every
/// chart's month read and, with `page`, both pages.
bool verifica(const Platform& platform, const std::string& cartella_programma, std::ostream& out,
              const std::optional<DayRange>& archive = std::nullopt, bool page = false);

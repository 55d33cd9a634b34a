// The skeleton of every mode that draws charts: settings, lock, sweep, station, plan, chart
// pass, outcomes. The modes differ in their plan and in what they do around the pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/chart_pass.h"
#include "run/platform.h"
#include "run/run_outcome.h"
#include "run/settings.h"

/// What a mode brings to the skeleton.
class RunMode {
 public:
  virtual ~RunMode() = default;
  /// The outcome before anything is done: the pictures the mode is to write.
  virtual RunOutcome Begin() const = 0;
  /// Takes the settings as soon as they are read, before the lock: what the mode writes
  /// whether the run goes on or not needs their folders.
  virtual void SettingsRead(const Settings&) {}
  /// The station the run recognised from the measurement folder's one listing, before the plan.
  virtual void Recognised(const Station&) {}
  /// The charts to make, planned once the run holds its lock and knows its station.
  virtual std::vector<ChartJob> Plan(const Settings& settings) = 0;
  /// The gate of the pass, which then holds the run's `lock` (moved from it); nullptr for a
  /// pass without one, the skeleton then holding the lock to the end.
  virtual PassGate* Gate(const Settings&, const std::vector<ChartJob>&,
                         std::unique_ptr<FolderLock>&) {
    return nullptr;
  }
  /// Whether the pass says on a terminal which day it is at.
  virtual bool Progress() const { return false; }
  /// Takes one chart's outcome, in job order, once the skeleton has counted it.
  virtual void Take(ChartOutcome&&) {}
  /// What the mode does after the pass, the lock still held.
  virtual void End(const Settings&, RunOutcome*) {}
  /// Whether the mode only rehearses a run on a file system that writes nothing (the check):
  /// it goes on past what would stop a run, which its outcome keeps, and tells in its own
  /// report what the pass meets.
  virtual bool Rehearsal() const { return false; }
};

/// The skeleton, for the station folder `cartella_programma`: reads the settings, takes the
/// forecast folder's lock and sweeps what killed runs left, sizes every drawer, recognises the
/// station, then makes the charts `mode` plans on every drawer at once and lets `mode` end.
/// A lock held by another run for the whole wait, or a measurement folder that cannot be
/// listed, stops it before any chart, with its error, kept in the outcome too. An archive
/// folder that records another station than the one recognised gets nothing: the run says so
/// and fails, its other files written all the same.
RunOutcome run_skeleton(const Platform& platform, const std::string& cartella_programma,
                        const MinuteTexts& minuti, RunMode& mode);

/// The forecast folder's lock taken again, as the skeleton takes it, by a mode that let it go
/// between charts; nullptr when it cannot be had, said with `when_stopped`, what the mode
/// then gives up.
std::unique_ptr<FolderLock> retake_lock(const Platform& platform, const Settings& settings,
                                        const std::string& when_stopped);

// The archive redraw: the archive pictures of a range of days, each drawn as a run draws it.
#include "run/archive.h"

#include <optional>

#include "platform/dates.h"
#include "run/exclusive_run.h"
#include "run/plans.h"
#include "run/skeleton.h"

namespace {

// The forecast folder's lock, held for a batch of days at a time. A redraw of decades would
// otherwise keep every run of the station waiting: whenever a run waits for the folder, the
// redraw lets it in once the drawers are idle, and goes on when it has had its turn.
class BatchLock : public PassGate {
 public:
  BatchLock(const Platform& platform, const Settings& settings, const std::vector<ChartJob>& jobs,
            std::unique_ptr<FolderLock> first)
      : platform_(platform), settings_(settings), jobs_(jobs), lock_(std::move(first)) {}

  bool Due() override { return lock_ && lock_->Awaited(); }

  bool Between(int next) override {
    if (!Due()) return true;
    lock_->LetWaitersThrough(kLongestWaitForOtherRun);
    lock_.reset();
    lock_ = retake_lock(
        platform_, settings_,
        "the redraw stops before " + format_date(jobs_[static_cast<std::size_t>(next)].day.date));
    return lock_ != nullptr;
  }

 private:
  const Platform& platform_;
  const Settings& settings_;
  const std::vector<ChartJob>& jobs_;
  std::unique_ptr<FolderLock> lock_;
};

// The redraw's part in the skeleton: every day of the range, each archived alone, with the
// run's lock held a batch of days at a time.
class Redraw : public RunMode {
 public:
  Redraw(const Platform& platform, BesideOutputs beside, const DayRange& days)
      : platform_(platform), beside_(beside), days_(days) {}

  RunOutcome Begin() const override {
    using std::chrono::sys_days;
    return RunOutcome(static_cast<int>((sys_days{days_.to} - sys_days{days_.from}).count()) + 1,
                      false);
  }

  std::vector<ChartJob> Plan(const Settings& settings) override {
    return plan_archive(settings, days_, beside_, static_cast<int>(platform_.drawers.size()));
  }

  PassGate* Gate(const Settings& settings, const std::vector<ChartJob>& jobs,
                 std::unique_ptr<FolderLock>& lock) override {
    gate_.emplace(platform_, settings, jobs, std::move(lock));
    return &*gate_;
  }

  bool Progress() const override { return true; }

 private:
  const Platform& platform_;
  BesideOutputs beside_;
  DayRange days_;
  std::optional<BatchLock> gate_;
};

}  // namespace

// The days are drawn as a run draws its charts, so that a day's archive picture is the one a
// run that includes the day writes.
RunOutcome redraw_archive(const Platform& platform, const std::string& cartella_programma,
                          BesideOutputs beside, const DayRange& days) {
  Redraw redraw(platform, beside, days);
  return run_skeleton(platform, cartella_programma, minute_texts(), redraw);
}

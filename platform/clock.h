// The run's instant and today's date, from the machine's clock read once or fixed by the
// command line.
#pragma once

#include <chrono>
#include <optional>

/// The instant a run is made and the calendar date it takes as today.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Today's date.
  virtual std::chrono::year_month_day Date() = 0;
  /// The instant the run is made, in UT to the second, whatever day it takes as today: the
  /// machine's clock read at the first call and returned ever after, so that the days a run
  /// draws, the time its page is drawn at and its metrics' timestamp are one instant.
  std::chrono::sys_seconds Now();

 private:
  std::optional<std::chrono::sys_seconds> now_;
};

/// The machine's local calendar date at the run's instant.
class SystemClock : public Clock {
 public:
  std::chrono::year_month_day Date() override;
};

/// A date given once and returned ever after.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::chrono::year_month_day today) : today_(today) {}
  std::chrono::year_month_day Date() override { return today_; }

 private:
  std::chrono::year_month_day today_;
};

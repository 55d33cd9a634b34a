// The network page's rows: the station page's two-hour rule, and addresses that keep any
// folder name one part of them.
#include "output/network_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testsupport/xml_tree.h"

namespace {

using namespace std::chrono;

// A fixed moment, 02:30 UT on 4 July 2026, so that each case can land exactly on the two-hour
// boundary or one second past it.
const sys_seconds kNow = sys_days{2026y / July / 4} + 2h + 30min;

// A station named "rome" whose last run succeeded at kNow and whose newest measurement is
// `newest`; the empty problem text stands for a status that was read.
NetworkStation measured_at(sys_seconds newest) {
  RunStatus status;
  status.timestamp_seconds = kNow.time_since_epoch().count();
  status.success = true;
  status.newest_measurement_seconds = newest.time_since_epoch().count();
  return {"rome", status, ""};
}

bool has(const std::vector<std::string>& elements, const std::string& element) {
  return std::find(elements.begin(), elements.end(), element) != elements.end();
}

// Exactly two hours old still counts as fresh, and one second more makes the row stale. A
// measurement five minutes after the page time reads as 0 minutes ago.
TEST(NetworkPage, JudgesTheNewestMeasurementByTheStationPagesRule) {
  const struct {
    sys_seconds newest;
    const char* line;
  } cases[] = {
      {kNow - 2h, "p : Newest measurement taken 2026-07-04 00:30 UT, 2 hours ago."},
      {kNow - 2h - 1s,
       "p class=stale : Stale data: no measurement for 2 hours; the newest was taken "
       "2026-07-04 00:29 UT."},
      {kNow + 5min, "p : Newest measurement taken 2026-07-04 02:35 UT, 0 minutes ago."},
  };
  for (const auto& c : cases) {
    const auto page = elements_of(network_page({measured_at(c.newest)}, kNow), true);
    EXPECT_TRUE(has(page, c.line)) << c.line;
  }
}

// The name holds a space, an ampersand, a question mark and a hash. The addresses carry them
// percent-encoded (%20, %26, %3F, %23) so the name stays one path part, while the visible text and
// the alt text keep them as they are.
TEST(NetworkPage, KeepsAnyFolderNameOnePartOfItsAddresses) {
  NetworkStation odd = measured_at(kNow);
  odd.name = "a b&c?#";
  // Six charts are given so that the sixth, the one the row pictures, exists.
  odd.status->charts.assign(6, {2026y / July / 4d, "plotM6.gif"});
  const auto page = elements_of(network_page({odd}, kNow), true);
  EXPECT_TRUE(has(page, "a href=a%20b%26c%3F%23/ : a b&c?#"));
  EXPECT_TRUE(has(page,
                  "img src=a%20b%26c%3F%23/plotM6.gif alt=Chart of 4 July 2026, a b&c?# "
                  "width=286 height=231"));
}

}  // namespace

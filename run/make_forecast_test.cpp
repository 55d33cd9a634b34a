/*
 * Runs --make-forecast on an in-memory file system: the first run writes August 2026's forecast
 * from the maps, flushed. The same layout in a file system whose lock always times out must get no
 * file and a lock error. The last test checks on which days next month's forecast is due.
 */
#include "run/make_forecast.h"

#include <gtest/gtest.h>

#include "testsupport/coefficient_file.h"
#include "testsupport/fake_platform.h"

namespace {

// A forecast folder that another run keeps locked for the whole wait.
class LockedElsewhere : public MemoryFileSystem {
 public:
  // Every lock is refused as timed out, whatever folder or wait is asked, so no run on this file
  // system can reach the forecast's writing.
  std::unique_ptr<FolderLock> LockFolder(const std::string&, std::chrono::milliseconds) override {
    return std::make_unique<FolderLock>(FolderLock::Outcome::timed_out);
  }
};

ForecastRequest august_from_maps() {
  return {std::chrono::year{2026} / std::chrono::August, ForecastSource::maps, "maps", 80,
          MapPlace{41.9, 12.5, 57.6}};
}

void lay_out(MemoryFileSystem& files) {
  // The folder names stand on the second, fourth and sixth lines; the lines between are left
  // empty.
  files.files["/station/kurvo_M3000F2.ini"] = "\nfc/\n\ndata/\n\nwww/\n";
  files.folders["fc"] = true;
  files.files["data/RM041_2026213120000.TXT"] = "Rome\n\n\n\nM(3000)F2       3.00\n";
  M3000F2Map flat;
  flat.coefficient(0, 0, 0) = flat.coefficient(0, 0, 1) = 3.0;
  // August is month 8, so coefficient_file_of names its file ccir18.asc, the month plus 10.
  files.files["maps/ccir18.asc"] = coefficient_file(flat);
}

TEST(MakeForecastMode, WritesTheFileOnlyUnderTheForecastFoldersLock) {
  FakePlatform window;
  lay_out(window.files);
  const RunOutcome made = make_forecast(window.platform(), "/station/", august_from_maps());
  EXPECT_TRUE(made.all_written()) << window.diagnostics.str();
  ASSERT_TRUE(window.files.files.contains("fc/082026.txt"));
  EXPECT_TRUE(window.files.files["fc/082026.txt"].ends_with(
      "\n 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 3.00 "
      "3.00 3.00 3.00 3.00 3.00 3.00 3.00\n"));
  EXPECT_EQ(window.files.durability["fc/082026.txt"], Durability::kFlushed);

  LockedElsewhere locked;
  lay_out(locked);
  const RunOutcome refused = make_forecast(
      {{{window.surface, window.converter}}, locked, window.clock, window.diagnostics}, "/station/",
      august_from_maps());
  EXPECT_FALSE(refused.all_written());
  EXPECT_FALSE(locked.files.contains("fc/082026.txt"));
  EXPECT_NE(window.diagnostics.str().find("forecast folder fc/ is still locked by another run"),
            std::string::npos)
      << window.diagnostics.str();
}

// Due on the month's last three days (UT), whatever the month's length.
TEST(NextForecastDue, OnTheMonthsLastThreeDaysOnly) {
  using namespace std::chrono;
  const struct {
    year_month_day day;
    bool due;
  } cases[] = {
      {2026y / December / 28, false}, {2026y / December / 29, true},  {2026y / December / 31, true},
      {2027y / January / 1, false},   {2027y / February / 25, false}, {2027y / February / 26, true},
      {2028y / February / 26, false}, {2028y / February / 27, true},  {2026y / November / 28, true},
  };
  // Each case checks today > last day - 3. December 2026 has 31 days, so the 29th to the 31st are
  // due. February 2027 has 28, so it is due from the 26th; February 2028, a leap year, has 29, so
  // it is due from the 27th.
  for (const auto& c : cases) {
    EXPECT_EQ(next_forecast_due(sys_days{c.day}), c.due) << sys_days{c.day}.time_since_epoch();
  }
}

}  // namespace

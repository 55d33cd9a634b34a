// --make-forecast: a month's forecast file made by the program, on the skeleton of every mode.
#include "run/make_forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "chart/day_data.h"
#include "chart/forecast_text.h"
#include "chart/hour_statistics.h"
#include "chart/median_forecast.h"
#include "chart/month_values.h"
#include "platform/dates.h"
#include "platform/text_ops.h"
#include "run/skeleton.h"

namespace {

// A coefficient file is about 45 kB, well within the budget of every file the program reads.
constexpr std::size_t kLargestCoefficientFile = TextFile::kReadBudget;

constexpr const char* kNothingWritten = "; no forecast is written";

std::string two_decimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// A number as short as it reads: "80", "80.5", "56".
std::string plain(double value) {
  std::string text = two_decimals(value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// " from the ITU-R P.1239 maps, R12 80 (56 on the maps' scale), 41.90 N 12.50 E, dip 57.6"
std::string maps_source(const ForecastRequest& request) {
  const MapPlace& place = request.place;
  char dip[32];
  std::snprintf(dip, sizeof dip, "%.1f", place.dip);
  return std::string(kFromMaps) + ", R12 " + plain(request.r12) + " (" +
         plain(maps_sunspot_number(request.r12)) + " on the maps' scale), " +
         two_decimals(std::abs(place.latitude)) + (place.latitude < 0 ? " S " : " N ") +
         two_decimals(std::abs(place.longitude)) + (place.longitude < 0 ? " W" : " E") + ", dip " +
         dip;
}

// What the forecast file of the month holds now: nothing, or a file the program made, may be
// replaced; a file it cannot read is never taken for one of its own.
bool may_write(FileSystem& files, const std::string& path, std::chrono::year_month month,
               Diagnostics& diagnostics) {
  if (files.Kind(path) == PathKind::missing) return true;
  std::string err;
  const std::unique_ptr<TextFile> file = files.Open(path, &err);
  if (!file) {
    diagnostics.Error("cannot read forecast file " + path + ": " + err + "; it is left as it is" +
                      kNothingWritten);
    return false;
  }
  std::string first_line;
  if (file->ReadLine(&first_line) && made_by_program(first_line, month)) return true;
  diagnostics.Error("forecast file " + path +
                    " was not made by kurvo_M3000F2; it is left as it is" + kNothingWritten);
  return false;
}

// A forecast's 24 values, in hundredths, and the words of line 1 that say where they come from.
struct MadeCurve {
  std::array<long, 24> values{};
  std::string source;
};

// The month's curve from the maps; nullopt, with the error given, when the coefficient file
// cannot be read or is no map.
std::optional<MadeCurve> from_maps(FileSystem& files, const ForecastRequest& request,
                                   Diagnostics& diagnostics) {
  const std::string path = coefficient_file_of(request.coefficients, request.month.month());
  std::string text;
  std::string err;
  if (!files.ReadFile(path, kLargestCoefficientFile, &text, &err)) {
    diagnostics.Error("cannot read coefficient file " + path + ": " + err + kNothingWritten);
    return std::nullopt;
  }
  const std::optional<M3000F2Map> map = parse_coefficients(text, &err);
  if (!map) {
    diagnostics.Error("coefficient file " + path + " is no map of M(3000)F2: " + err +
                      kNothingWritten);
    return std::nullopt;
  }
  MadeCurve made{{}, maps_source(request)};
  const std::array<double, 24> curve = evaluate_map(*map, request.r12, request.place);
  for (int hour = 0; hour < 24; ++hour) made.values[hour] = hundredths(curve[hour]);
  return made;
}

int days_with_values(const MonthValues& values) {
  return static_cast<int>(
      std::count_if(values.days.begin(), values.days.end(), [](const auto& day) {
        return std::any_of(day.begin(), day.end(), [](const auto& v) { return v.has_value(); });
      }));
}

// The month's curve from the hourly medians of the month before, as --month computes them;
// nullopt, with the error given, when too few hours have one.
std::optional<MadeCurve> from_medians(const Platform& platform, const Settings& settings,
                                      const Station& station, std::chrono::year_month month) {
  const std::chrono::year_month before = month - std::chrono::months{1};
  const MonthValues values = read_month(
      platform.files, {settings.cartella_previsioni, settings.cartella_dati, before}, station);
  std::array<std::optional<int>, 24> medians;
  const std::array<HourStatistics, 24> statistics = month_statistics(values);
  for (int hour = 0; hour < 24; ++hour) medians[hour] = statistics[hour].median;
  const std::optional<std::array<long, 24>> curve = median_forecast(medians);
  if (!curve) {
    const auto hours =
        std::count_if(medians.begin(), medians.end(), [](const auto& m) { return m.has_value(); });
    platform.diagnostics.Error(
        "the hourly values of " + format_month(before) + " give a median at " +
        std::to_string(hours) + (hours == 1 ? " hour" : " hours") + ", fewer than " +
        std::to_string(kFewestMedianHours) +
        (station.famiglia_stazione == 0 ? " (no station is recognised)" : "") + kNothingWritten);
    return std::nullopt;
  }
  return MadeCurve{*curve, kFromMedians + format_month(before) + " (" +
                               std::to_string(days_with_values(values)) + " days)"};
}

// The mode: no chart, and the forecast file written at the end, under the run's lock.
class MakeForecast : public RunMode {
 public:
  MakeForecast(const Platform& platform, const ForecastRequest& request, bool due)
      : platform_(platform), request_(request), due_(due) {}

  RunOutcome Begin() const override { return RunOutcome(0, false); }
  void Recognised(const Station& station) override { station_ = station; }
  std::vector<ChartJob> Plan(const Settings&) override { return {}; }
  void End(const Settings& settings, RunOutcome* outcome) override {
    outcome->FilesWritten(write(settings));
  }

 private:
  bool write(const Settings& settings) {
    if (!due_) return true;
    const std::string path =
        forecast_file_of(settings.cartella_previsioni, month_key(request_.month));
    if (request_.next_if_missing && platform_.files.Kind(path) != PathKind::missing) return true;
    if (!may_write(platform_.files, path, request_.month, platform_.diagnostics)) return false;
    const std::optional<MadeCurve> made =
        request_.source == ForecastSource::maps
            ? from_maps(platform_.files, request_, platform_.diagnostics)
            : from_medians(platform_, settings, station_, request_.month);
    if (!made) return false;
    if (const std::optional<int> hour = hour_out_of_range(made->values)) {
      platform_.diagnostics.Error(
          "the forecast for " + zero_padded(static_cast<unsigned>(*hour), 2) + " UT would be " +
          two_decimals(static_cast<double>(made->values[*hour]) / 100) +
          ", outside 0.00 to 9.99, which its field cannot hold" + kNothingWritten);
      return false;
    }
    const std::string text = forecast_text(request_.month, made->source, made->values);
    std::string err;
    if (!platform_.files.WriteFile(path, text.data(), text.size(), Durability::kFlushed, &err)) {
      platform_.diagnostics.Error("cannot write forecast file " + path + ": " + err);
      return false;
    }
    return true;
  }

  const Platform& platform_;
  const ForecastRequest& request_;
  // Whether the file is to be made on the run's day; false only for next month before its
  // forecast is due.
  bool due_;
  Station station_;
};

}  // namespace

std::string coefficient_file_of(const std::string& coefficients, std::chrono::month month) {
  const std::string folder = coefficients.ends_with('/') ? coefficients : coefficients + "/";
  return folder + "ccir" + std::to_string(static_cast<unsigned>(month) + 10) + ".asc";
}

bool next_forecast_due(std::chrono::sys_days today) {
  const std::chrono::year_month_day date{today};
  const std::chrono::sys_days last_day{date.year() / date.month() / std::chrono::last};
  return today > last_day - std::chrono::days{kDaysForecastDue};
}

// The run takes its lock and reads its settings whatever the day, as every mode does, so that
// a fault in them shows on every day and not only when the forecast is due.
RunOutcome make_forecast(const Platform& platform, const std::string& station_folder,
                         ForecastRequest request) {
  bool due = true;
  if (request.next_if_missing) {
    const std::chrono::sys_days today = std::chrono::floor<std::chrono::days>(platform.clock.Now());
    const std::chrono::year_month_day date{today};
    request.month = date.year() / date.month() + std::chrono::months{1};
    due = next_forecast_due(today);
  }
  MakeForecast mode(platform, request, due);
  return run_skeleton(platform, station_folder, minute_texts(), mode);
}

// The station's status file: status.json beside the station page.
#include "output/run_status.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "output/page_guard.h"
#include "platform/dates.h"
#include "platform/utf8.h"

namespace {

// Keys stay in the order written: the mark first, where a later run looks for it.
using Json = nlohmann::ordered_json;

// dump(2) indents by two spaces, and ordered_json keeps "generator" as the first key, so the mark
// is always the document's second line.
constexpr std::string_view kMarkLine = "  \"generator\": \"kurvo_M3000F2 ";

template <typename T>
Json or_null(const std::optional<T>& value) {
  // An empty optional becomes JSON null.
  return value ? Json(*value) : Json(nullptr);
}

Json charts(const std::vector<StatusChart>& charts) {
  Json list = Json::array();
  for (std::size_t n = 0; n < charts.size(); ++n) {
    // Charts are numbered from 1 in list order. The day uses format_date, which parse_date reads
    // back.
    list.push_back({{"chart", n + 1},
                    {"day", format_date(charts[n].day)},
                    {"picture", or_null(charts[n].picture)}});
  }
  return list;
}

// Reads the field `key` of `object` into `*value` when it has the JSON type of T, or is null
// for an optional; false when it is missing or of another type.
template <typename T>
bool field(const Json& object, const char* key, T* value) {
  const auto at = object.find(key);
  if (at == object.end()) return false;
  // Only booleans fill a bool, only strings fill a string, and only integer numbers fill any other
  // T.
  if constexpr (std::is_same_v<T, bool>) {
    if (!at->is_boolean()) return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!at->is_string()) return false;
  } else {
    if (!at->is_number_integer()) return false;
  }
  *value = at->template get<T>();
  return true;
}

template <typename T>
bool field(const Json& object, const char* key, std::optional<T>* value) {
  const auto at = object.find(key);
  // A null sets the optional to empty; a missing key still fails through the plain field below.
  if (at != object.end() && at->is_null()) {
    value->reset();
    return true;
  }
  T present{};
  if (!field(object, key, &present)) return false;
  *value = present;
  return true;
}

// Appends each chart to *charts. Each entry needs a "day" string that parse_date accepts and a
// "picture" that is a string or null. The "chart" number is not read. An empty array succeeds.
bool read_charts(const Json& document, std::vector<StatusChart>* charts) {
  const auto list = document.find("charts");
  if (list == document.end() || !list->is_array()) return false;
  for (const Json& entry : *list) {
    std::string day;
    StatusChart chart;
    if (!entry.is_object() || !field(entry, "day", &day) ||
        !field(entry, "picture", &chart.picture)) {
      return false;
    }
    const std::optional<std::chrono::year_month_day> parsed = parse_date(day);
    if (!parsed) return false;
    chart.day = *parsed;
    charts->push_back(chart);
  }
  return true;
}

}  // namespace

std::string status_document(const RunStatus& status) {
  std::optional<std::string> station;
  // valid_utf8 keeps the station's text valid UTF-8, since nlohmann's dump throws on invalid
  // UTF-8.
  if (status.station) station = valid_utf8(*status.station);
  const Json document = {
      {"generator", generator_mark()},
      {"run_timestamp_seconds", status.timestamp_seconds},
      {"run_success", status.success},
      {"pictures_written", status.pictures_written},
      {"pictures_failed", status.pictures_failed},
      {"station", or_null(station)},
      {"newest_measurement_timestamp_seconds", or_null(status.newest_measurement_seconds)},
      {"forecast_ready", or_null(status.forecast_ready)},
      {"next_forecast_ready", or_null(status.next_forecast_ready)},
      {"forecast_source", or_null(status.forecast_source)},
      {"charts", charts(status.charts)},
      {"archive_page", or_null(status.archive_page)},
  };
  return document.dump(2) + "\n";
}

std::optional<RunStatus> parse_status(const std::string& document, std::string* err) {
  // With exceptions off, malformed text gives a discarded value instead of throwing.
  const Json parsed = Json::parse(document, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    *err = "not a JSON object";
    return std::nullopt;
  }
  std::string generator;
  // The value only has to begin with the program's name, so a document from any version is
  // accepted.
  if (!field(parsed, "generator", &generator) || !generator.starts_with("kurvo_M3000F2 ")) {
    *err = "no mark of this program";
    return std::nullopt;
  }
  RunStatus status;
  // The checks short-circuit: the first missing or mistyped field stops the parse, with a single
  // reason for all of them.
  if (!field(parsed, "run_timestamp_seconds", &status.timestamp_seconds) ||
      !field(parsed, "run_success", &status.success) ||
      !field(parsed, "pictures_written", &status.pictures_written) ||
      !field(parsed, "pictures_failed", &status.pictures_failed) ||
      !field(parsed, "station", &status.station) ||
      !field(parsed, "newest_measurement_timestamp_seconds", &status.newest_measurement_seconds) ||
      !field(parsed, "forecast_ready", &status.forecast_ready) ||
      !field(parsed, "next_forecast_ready", &status.next_forecast_ready) ||
      !read_charts(parsed, &status.charts) ||
      !field(parsed, "archive_page", &status.archive_page)) {
    *err = "a field is missing or of the wrong type";
    return std::nullopt;
  }
  return status;
}

std::string status_not_ours(FileSystem& files, const std::string& path) {
  // Takes the file as the program's own only when its first line is exactly "{" and its second
  // begins with the mark. An empty file fails the first ReadLine and gets "no mark of this
  // program".
  return place_not_ours(files, path, [](TextFile& file) {
    std::string first;
    std::string second;
    return file.ReadLine(&first) && first == "{" && file.ReadLine(&second) &&
           second.starts_with(kMarkLine);
  });
}

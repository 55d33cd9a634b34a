// The health of a run for monitoring: a text file in the Prometheus text exposition format.
#include "output/metrics.h"

#include <charconv>
#include <string>

#include "chart/day_data.h"
#include "platform/utf8.h"

namespace {

// Gauge puts this prefix before every family name.
constexpr const char* kPrefix = "kurvo_m3000f2_";

// Shortest text that reads back as the same double: "6", "0.039", "1782345600".
std::string number(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// Writes one gauge family: its HELP and TYPE lines, then its series.
class Exposition {
 public:
  // Folder and station are escaped once and lead every series' labels. Extra labels are appended
  // after them, so each must start with a comma, as chart_label's do.
  Exposition(const std::string& folder, const std::string& station)
      : folder_label_("folder=\"" + label_value(folder) + "\",station=\"" + label_value(station) +
                      "\"") {}

  // Series uses the name set by the last Gauge, so each family's Gauge must come before its
  // series. This keeps HELP and TYPE ahead of their samples.
  void Gauge(const std::string& name, const std::string& help) {
    name_ = kPrefix + name;
    text_ += "# HELP " + name_ + " " + help + "\n# TYPE " + name_ + " gauge\n";
  }

  void Series(double value, const std::string& labels = "") {
    // With no extra labels this gives, for example:
    // kurvo_m3000f2_run_success{folder="…",station="…"} 1
    text_ += name_ + "{" + folder_label_ + labels + "} " + number(value) + "\n";
  }

  const std::string& text() const { return text_; }

 private:
  std::string folder_label_;
  std::string name_;
  std::string text_;
};

std::string chart_label(std::size_t index) {
  // Charts are numbered from 1: index 0 gives ,chart="1".
  return ",chart=\"" + std::to_string(index + 1) + "\"";
}

void write_charts(const RunMetrics& metrics, Exposition* out) {
  // Without charts these families are left out entirely rather than written as zeros.
  if (metrics.charts.empty()) return;
  out->Gauge("measurements", "Measurements of the chart's day, by what their value field held.");
  // Each family's series are kept together: first all three kinds of every chart, then every
  // chart's forecast count.
  for (std::size_t i = 0; i < metrics.charts.size(); ++i) {
    const DayCount& chart = metrics.charts[i];
    out->Series(chart.values, chart_label(i) + ",kind=\"value\"");
    out->Series(chart.not_available, chart_label(i) + ",kind=\"na\"");
    out->Series(chart.no_value, chart_label(i) + ",kind=\"no\"");
  }
  out->Gauge("forecast_values",
             "Hourly forecast values the chart's curve has (not zero), 0 to 24.");
  for (std::size_t i = 0; i < metrics.charts.size(); ++i) {
    out->Series(metrics.charts[i].forecast_values, chart_label(i));
  }
  out->Gauge("forecast_missing",
             "Charts of the last run drawn without their month's forecast file, 0 to " +
                 std::to_string(kChartsOfRun) + ".");
  // These two are totals of the run, so they carry no chart label.
  out->Series(metrics.forecast_missing);
  out->Gauge("forecast_generated",
             "Charts of the last run whose forecast curve comes from a file kurvo_M3000F2 made "
             "(--make-forecast), 0 to " +
                 std::to_string(kChartsOfRun) + ".");
  out->Series(metrics.forecast_generated);
}

}  // namespace

std::string label_value(const std::string& value) {
  std::string escaped;
  // Invalid bytes are replaced first. Then backslash, quote and line feed are escaped as label
  // values need: a"b becomes a\"b.
  for (char c : valid_utf8(value)) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '"') {
      escaped += "\\\"";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Families come in a fixed order: the run's own gauges, then the charts, then the optional ones.
std::string metrics_text(const RunMetrics& metrics) {
  Exposition out(metrics.folder, metrics.station);
  out.Gauge("run_timestamp_seconds",
            "When the last run was made (the instant it took its day from), in seconds since "
            "the epoch.");
  out.Series(metrics.timestamp_seconds);
  out.Gauge("run_duration_seconds", "How long the last run took, in seconds.");
  out.Series(metrics.duration_seconds);
  out.Gauge("run_success", "1 when the last run wrote everything it had to, 0 when it did not.");
  out.Series(metrics.success ? 1 : 0);
  out.Gauge("pictures_written", "Pictures the last run wrote.");
  out.Series(metrics.pictures_written);
  out.Gauge("pictures_failed", "Pictures the last run could not write.");
  out.Series(metrics.pictures_failed);
  out.Gauge("station_recognised", "1 when the station was recognised from its first file.");
  out.Series(metrics.station_recognised ? 1 : 0);
  write_charts(metrics, &out);
  // An unknown value leaves the family out rather than writing 0, which would read as "not ready".
  if (metrics.next_forecast_ready) {
    out.Gauge("next_forecast_ready",
              "1 when the forecast file of the month after the last run's day can be read.");
    out.Series(*metrics.next_forecast_ready ? 1 : 0);
  }
  if (metrics.newest_measurement_seconds) {
    out.Gauge("newest_measurement_timestamp_seconds",
              "UT time of the latest measurement with a value in the run's days, in seconds "
              "since the epoch.");
    // Converted for number, which prints whole seconds as plain digits, like "1782345600".
    out.Series(static_cast<double>(*metrics.newest_measurement_seconds));
  }
  return out.text();
}

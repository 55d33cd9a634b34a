// The network page: one page with a row for every station of a host.
#include "output/network_page.h"

#include <algorithm>

#include "output/html_parts.h"
#include "output/page.h"
#include "output/page_guard.h"
#include "platform/dates.h"

namespace {

using std::chrono::sys_seconds;

// The stations in a grid as wide as the screen allows, as the station page shows its charts.
// No character here needs escaping in a text.
constexpr const char* kStyle =
    "main{display:grid;grid-template-columns:repeat(auto-fill,minmax(18rem,1fr));gap:1.5rem}"
    "section p{margin:.5rem 0 0}"
    "img{display:block;width:100%;max-width:572px;height:auto;background:#000}"
    ".stale,.failed{font-weight:bold;padding:.25rem .5rem;border-left:.4rem solid #c00;"
    "background:#fde8e8;color:#600}"
    "@media (prefers-color-scheme:dark){.stale,.failed{background:#4a1010;color:#fdd}}";

// The chart's own size in pixels, which the browser scales to the width of its column.
constexpr int kPictureWidth = 286;
constexpr int kPictureHeight = 231;

// Seconds since 1970-01-01 UT, as the status file gives them, turned into a time point.
sys_seconds instant(std::int64_t seconds) { return sys_seconds{std::chrono::seconds{seconds}}; }

// The address of `file` of the station's publication folder, from the network page.
std::string address(const NetworkStation& station, const std::string& file = "") {
  // With no file this gives "<station>/", the station page itself.
  return uri_escaped(station.name) + "/" + uri_escaped(file, "/");
}

// The station's own name from its last status when that gives one, otherwise the folder's name.
std::string title(const NetworkStation& station) {
  return station.status && station.status->station ? *station.status->station : station.name;
}

// The last chart is taken as today's. With no charts, or a last chart without a picture, a
// sentence replaces the image. The image links to the station page.
void today_chart(XmlWriter& html, const NetworkStation& station, const RunStatus& status) {
  if (status.charts.empty() || !status.charts.back().picture) {
    text_element(html, "p", "Today's chart could not be updated.");
    return;
  }
  const StatusChart& today = status.charts.back();
  html.Start("a");
  html.Attribute("href", address(station));
  html.Start("img");
  html.Attribute("src", address(station, *today.picture));
  html.Attribute("alt", "Chart of " + spoken_date(today.day) + ", " + title(station));
  html.Attribute("width", std::to_string(kPictureWidth));
  html.Attribute("height", std::to_string(kPictureHeight));
  html.End();
  html.FullEnd();
}

// The station page's rule: data more than two hours old, or none, are stale.
void newest(XmlWriter& html, const RunStatus& status, sys_seconds time) {
  if (!status.newest_measurement_seconds) {
    html.Start("p");
    html.Attribute("class", "stale");
    html.Text("Stale data: no measurement in the last run's six days.");
    html.FullEnd();
    return;
  }
  const sys_seconds taken = instant(*status.newest_measurement_seconds);
  const auto age =
      std::chrono::floor<std::chrono::minutes>(std::max(time - taken, sys_seconds::duration{0}));
  const std::string age_text = duration_text(static_cast<int>(age.count()));
  if (time - taken > kStaleAfter) {
    html.Start("p");
    html.Attribute("class", "stale");
    html.Text("Stale data: no measurement for " + age_text + "; the newest was taken " +
              universal_time(taken) + ".");
    html.FullEnd();
    return;
  }
  text_element(html, "p",
               "Newest measurement taken " + universal_time(taken) + ", " + age_text + " ago.");
}

// The total is the written plus the failed pictures: 10 written and 2 failed reads "10 of 12
// pictures written".
void last_run(XmlWriter& html, const RunStatus& status) {
  const std::string when = "Last run " + universal_time(instant(status.timestamp_seconds));
  if (status.success) {
    text_element(html, "p", when + ": succeeded.");
    return;
  }
  html.Start("p");
  html.Attribute("class", "failed");
  html.Text(when + ": failed, " + std::to_string(status.pictures_written) + " of " +
            std::to_string(status.pictures_written + status.pictures_failed) +
            " pictures written.");
  html.FullEnd();
}

// An absent value means the run did not report it, which is different from false ("missing").
std::string readiness(const std::optional<bool>& ready) {
  if (!ready) return "not known";
  return *ready ? "ready" : "missing";
}

// The months by name, as the station page's notes name them: the status's months are those of
// its chart 6, which may be another month than this page's.
void forecasts(XmlWriter& html, const RunStatus& status) {
  if (status.charts.empty()) {
    text_element(html, "p", "Forecasts not known.");
    return;
  }
  const std::chrono::year_month_day today = status.charts.back().day;
  const std::chrono::year_month next = today.year() / today.month() + std::chrono::months{1};
  text_element(html, "p",
               "Forecast of " + spoken_month(today) + " " + readiness(status.forecast_ready) +
                   ", of " + spoken_month(next / std::chrono::day{1}) + " " +
                   readiness(status.next_forecast_ready) + ".");
}

// "Station page" always appears. The archive link appears only when the status names an archive
// page, and then the two are separated by " · ".
void pages(XmlWriter& html, const NetworkStation& station, const RunStatus& status) {
  html.Start("p");
  link(html, address(station), "Station page");
  if (status.archive_page) {
    html.Text(" · ");
    link(html, address(station, *status.archive_page), "Archive");
  }
  html.FullEnd();
}

// The heading links to the station page only when a status was read. Without one, the section says
// whether the status file is absent or unreadable, and closes early.
void row(XmlWriter& html, const NetworkStation& station, sys_seconds time) {
  html.Start("section");
  html.Start("h2");
  if (station.status) {
    link(html, address(station), title(station));
  } else {
    html.Text(title(station));
  }
  html.FullEnd();
  if (!station.status) {
    text_element(html, "p",
                 station.status_problem.empty()
                     ? "Never run: no status file yet."
                     : "The status file cannot be read: " + station.status_problem + ".");
    html.FullEnd();
    return;
  }
  const RunStatus& status = *station.status;
  today_chart(html, station, status);
  newest(html, status, time);
  last_run(html, status);
  forecasts(html, status);
  pages(html, station, status);
  html.FullEnd();
}

}  // namespace

// Every row is measured against the same `time`, so all the ages on the page share one reference.
// The count sentence switches between singular and plural for exactly one station.
std::string network_page(const std::vector<NetworkStation>& stations, sys_seconds time) {
  const std::string heading = "M(3000)F2 stations";
  XmlWriter html("");
  start_page(html, {heading, kStyle, generator_mark()});
  html.Start("body");
  text_element(html, "h1", heading);
  text_element(html, "p",
               "Drawn " + universal_time(time) + ": " + std::to_string(stations.size()) +
                   (stations.size() == 1 ? " station." : " stations."));
  html.Start("main");
  for (const NetworkStation& station : stations) row(html, station, time);
  html.FullEnd();
  html.FullEnd();
  return html.Finish();
}

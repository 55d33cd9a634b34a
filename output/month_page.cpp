// The month's page: its chart, its table, its files, its days' charts and its neighbours.
#include "output/month_page.h"

#include "output/html_parts.h"
#include "output/month_chart.h"
#include "output/output_files.h"
#include "output/page_guard.h"
#include "platform/dates.h"
#include "platform/text_ops.h"

namespace {

using std::chrono::year_month;

// The table scrolls sideways on a narrow screen rather than widening the page; the chart
// scales to the column as the station page's do.
constexpr const char* kStyle =
    "img{display:block;width:100%;max-width:572px;height:auto;background:#000}"
    ".scroll{overflow-x:auto;margin:0 0 1.5rem}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums;font-size:.85rem}"
    "caption{text-align:left;font-weight:bold;padding:0 0 .25rem}"
    "th,td{padding:.15rem .35rem;text-align:right;border-top:1px solid #8884}"
    "tbody th{font-weight:normal}"
    "tfoot th,tfoot td{font-weight:bold}"
    ".no-forecast{font-weight:bold}"
    "ul.files{display:flex;flex-wrap:wrap;gap:.5rem 1.5rem;list-style:none;padding:0}"
    "ul.files a,nav a{display:inline-block;min-height:44px;line-height:44px}"
    "nav{display:flex;flex-wrap:wrap;gap:.5rem 1.5rem;margin:0 0 1rem}";

// The chart's own size in pixels, which the browser scales to the width of its column.
constexpr int kPictureWidth = 286;
constexpr int kPictureHeight = 231;

// No value gives an empty cell rather than a zero.
std::string cell(std::optional<int> value) { return value ? std::to_string(*value) : ""; }

// One "Day" column heading, then 24 hour headings padded to two digits, "00" to "23". The two
// `FullEnd` calls close the row and the `thead`.
void table_head(XmlWriter& html) {
  html.Start("thead");
  html.Start("tr");
  html.Start("th");
  html.Attribute("scope", "col");
  html.Text("Day");
  html.FullEnd();
  for (int ora = 0; ora < 24; ++ora) {
    html.Start("th");
    html.Attribute("scope", "col");
    html.Text(zero_padded(ora, 2));
    html.FullEnd();
  }
  html.FullEnd();
  html.FullEnd();
}

// A row heading (scope "row"), then one cell for each hour 0 to 23, each taken from `value_of`.
template <typename ValueOf>
void table_row(XmlWriter& html, const std::string& heading, ValueOf value_of) {
  html.Start("tr");
  html.Start("th");
  html.Attribute("scope", "row");
  html.Text(heading);
  html.FullEnd();
  for (std::size_t ora = 0; ora < 24; ++ora) text_element(html, "td", cell(value_of(ora)));
  html.FullEnd();
}

// The wrapper is focusable (tabindex 0) and labelled as a region, so a keyboard user can scroll
// the wide table sideways. `tbody` gets one row per day, numbered from 1. `tfoot` gets the five
// statistic rows in the same order as the month's text table.
void values_table(XmlWriter& html, const MonthReport& report) {
  html.Start("div");
  html.Attribute("class", "scroll");
  html.Attribute("tabindex", "0");
  html.Attribute("role", "region");
  html.Attribute("aria-label", "Hourly values");
  html.Start("table");
  text_element(html, "caption",
               "Hourly values of " + month_caption(report.values.month) +
                   ", in hundredths (2.95 is 295), hours in UT");
  table_head(html);
  html.Start("tbody");
  for (std::size_t day = 0; day < report.values.days.size(); ++day) {
    table_row(html, std::to_string(day + 1),
              [&](std::size_t ora) { return report.values.days[day][ora]; });
  }
  html.FullEnd();
  html.Start("tfoot");
  const auto& statistics = report.statistics;
  // The explicit return type makes the lambda give the `std::optional<int>` that `cell` takes.
  table_row(html, "CNT",
            [&](std::size_t ora) -> std::optional<int> { return statistics[ora].count; });
  table_row(html, "MED", [&](std::size_t ora) { return statistics[ora].median; });
  table_row(html, "UQ", [&](std::size_t ora) { return statistics[ora].upper_quartile; });
  table_row(html, "LQ", [&](std::size_t ora) { return statistics[ora].lower_quartile; });
  // With no forecast, every one of the 24 FC cells is empty.
  table_row(html, "FC", [&](std::size_t ora) -> std::optional<int> {
    return report.values.forecast ? (*report.values.forecast)[ora] : std::nullopt;
  });
  // These close `tfoot`, `table` and the scroll `div`, in that order.
  html.FullEnd();
  html.FullEnd();
  html.FullEnd();
}

void list_link(XmlWriter& html, const std::string& href, const std::string& text) {
  html.Start("li");
  link(html, href, text);
  html.FullEnd();
}

// The links are the bare names from `month_file_name`, so they resolve inside the page's own
// folder.
void month_files(XmlWriter& html, const MonthReport& report) {
  text_element(html, "h2", "Files of the month");
  const year_month month = report.values.month;
  const std::string caption = month_caption(month);
  html.Start("ul");
  html.Attribute("class", "files");
  list_link(html, month_file_name(month, MonthFileKind::txt), caption + ", table (text)");
  list_link(html, month_file_name(month, MonthFileKind::csv), caption + ", values (CSV)");
  list_link(html, month_file_name(month, MonthFileKind::json), caption + ", data (JSON)");
  list_link(html, month_file_name(month, MonthFileKind::svg), caption + ", chart (SVG)");
  html.FullEnd();
}

// A day lists only the formats it has. A day with neither a GIF nor an SVG adds no item, although
// it is still counted in `links.days`.
void daily_charts(XmlWriter& html, const MonthPageLinks& links) {
  text_element(html, "h2", "Daily charts");
  if (links.days.empty()) {
    text_element(html, "p", "The archive holds no daily chart of this month.");
    return;
  }
  html.Start("ul");
  html.Attribute("class", "files");
  for (const ArchivedDay& day : links.days) {
    const std::string stem = archive_day_name(day.day);
    const std::string date = spoken_date(std::chrono::year_month_day{day.day});
    if (day.gif) list_link(html, stem + extension(ChartFileKind::gif), date + ", GIF");
    if (day.svg) list_link(html, stem + extension(ChartFileKind::svg), date + ", SVG");
  }
  html.FullEnd();
}

// The previous and next links appear only when such a month exists. The archive link is always
// there, between them.
void neighbours(XmlWriter& html, const MonthPageLinks& links) {
  html.Start("nav");
  html.Attribute("aria-label", "Months");
  if (links.previous) {
    link(html, month_file_name(*links.previous, MonthFileKind::html),
         "Previous month: " + month_caption(*links.previous));
  }
  link(html, "index.html", "Archive: every day's chart");
  if (links.next) {
    link(html, month_file_name(*links.next, MonthFileKind::html),
         "Next month: " + month_caption(*links.next));
  }
  html.FullEnd();
}

}  // namespace

// The title serves both the document head and the h1. The page is written in order: heading, month
// navigation, chart, forecast note, legend, table, files, then daily charts.
std::string month_page(const MonthReport& report, const MonthPageLinks& links) {
  const std::string title =
      "M(3000)F2, " + month_station_title(report) + ", " + month_caption(report.values.month);
  XmlWriter html("");
  start_page(html, {title, kStyle, generator_mark()});
  html.Start("body");
  text_element(html, "h1", title);
  neighbours(html, links);
  html.Start("main");
  // `End` closes `img` as an empty element. Width and height give the chart's own size, and the
  // CSS then scales it to the column.
  html.Start("img");
  html.Attribute("src", month_file_name(report.values.month, MonthFileKind::svg));
  html.Attribute("alt", month_chart_description(report));
  html.Attribute("width", std::to_string(kPictureWidth));
  html.Attribute("height", std::to_string(kPictureHeight));
  html.End();
  // Exactly one of these two notes appears, or none. A missing forecast gets the bold note. A
  // forecast whose source is anything but the station gets a sentence naming where it came from.
  if (!report.values.forecast) {
    html.Start("p");
    html.Attribute("class", "no-forecast");
    html.Text("No forecast for " + month_caption(report.values.month) +
              ": the FC row and the forecast curve are empty.");
    html.FullEnd();
  } else if (report.values.forecast_source != CurveSource::station) {
    html.Start("p");
    html.Attribute("class", "stand-in");
    html.Text("The forecast of " + month_caption(report.values.month) +
              " is a stand-in made by kurvo_M3000F2 from " +
              made_curve_words(report.values.forecast_source) + ".");
    html.FullEnd();
  }
  text_element(html, "p",
               "CNT is the number of days with a value at the hour, MED their median, UQ and LQ "
               "the upper and lower quartiles, FC the month's forecast.");
  values_table(html, report);
  month_files(html, report);
  daily_charts(html, links);
  // These close `main` and then `body`, and `Finish` returns the whole document.
  html.FullEnd();
  html.FullEnd();
  return html.Finish();
}

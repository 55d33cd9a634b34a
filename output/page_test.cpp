/*
 * Tests station_page by parsing the page it returns into element strings such as "tag attr=value :
 * text" and checking them in order: the body's opening lines, the sections of the six charts, the
 * legend, the stale notice, the head and script, escaped text and missing files, and the
 * no-forecast notes. sample_content gives six charts from 28 June to 3 July 2026, drawn just after
 * midnight on 4 July. Each test changes a few of its fields and reads the elements at known
 * positions. body_of and from cut the parsed list into the parts a test compares.
 */
#include "output/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/xml_tree.h"

namespace {

using namespace std::chrono;
using Names = std::vector<std::string>;

// The six days ending on 3 July 2026, drawn on 4 July just after midnight; chart n's newest
// measurement is at 23:45 of its day.
PageContent sample_content() {
  PageContent content;
  content.station = "Rome";
  // 00:10:07 on 4 July: the page prints "Drawn 2026-07-04 00:10 UT", without seconds. Since the
  // run's UT day is 4 July and not chart 6's day, the page shows no stale notice and no "in
  // progress" heading.
  content.run_time = sys_days{2026y / July / 4} + 10min + 7s;
  const char* const labels[] = {"28/06/2026", "29/06/2026", "30/06/2026",
                                "01/07/2026", "02/07/2026", "03/07/2026"};
  for (int chart = 1; chart <= 6; ++chart) {
    const std::string n = std::to_string(chart);
    // Chart 1 is 27 June + 1 = 28 June and chart 6 is 3 July, matching labels[chart - 1].
    const sys_days day = sys_days{2026y / June / 27} + days{chart};
    // The fields are set in order: day, label, picture, json, summary; without_forecast stays
    // false.
    content.charts[chart - 1] = {year_month_day{day}, labels[chart - 1], "plotM" + n + ".svg",
                                 "plotM" + n + ".json", "Summary of day " + n + "."};
  }
  // One newest time for the whole page: chart 6's 23:45.
  content.newest = sys_days{2026y / July / 3} + 23h + 45min;
  return content;
}

// The elements of the page's body, as a browser's parser finds them.
Names body_of(const std::string& page) {
  const Names all = elements_of(page, true);
  // rfind(x, 0) == 0 tests for a prefix. Everything before the first "body" element (the head's
  // elements) is dropped; the result is empty if there is no body.
  const auto body = std::find_if(all.begin(), all.end(),
                                 [](const std::string& e) { return e.rfind("body", 0) == 0; });
  return Names(body, all.end());
}

// The elements from the first that begins with `start` on, `count` of them (all when 0).
Names from(const Names& elements, const std::string& start, std::size_t count = 0) {
  // If no element has the prefix, first is end() and the result is empty.
  const auto first = std::find_if(elements.begin(), elements.end(),
                                  [&](const std::string& e) { return e.rfind(start, 0) == 0; });
  // Runs to the end when count is 0 or fewer than count elements remain; for example, count 3 with
  // 2 left gives 2.
  const auto last = count == 0 || elements.end() - first <= static_cast<long>(count)
                        ? elements.end()
                        : first + static_cast<long>(count);
  return Names(first, last);
}

TEST(StationPage, ShowsTheSixChartsNewestFirstUnderTheirDates) {
  PageContent content = sample_content();
  // With an archive address set, the body's fifth and sixth elements are a paragraph and its link.
  content.archive = "archive/index.html";
  const Names body = body_of(station_page(content));
  // Body, heading, drawing time, newest measurement, then the paragraph holding the archive link.
  EXPECT_EQ(Names(body.begin(), body.begin() + 6),
            (Names{
                "body",
                "h1 : M(3000)F2, Rome",
                "p : Drawn 2026-07-04 00:10 UT.",
                "p : Newest measurement taken 2026-07-03 23:45 UT.",
                "p",
                "a href=archive/index.html : Archive: every day's chart",
            }));
  Names expected{"main"};
  // Newest first, so chart 6 (3 July) opens main.
  for (int chart = 6; chart >= 1; --chart) {
    const std::string n = std::to_string(chart);
    const std::string day = std::to_string(27 + chart);
    const bool july = chart > 3;
    // For chart 5: iso "2026-07-02" and spoken "2 July 2026"; the "0" pads only single-digit July
    // days, which is all this sample has.
    const std::string iso = july ? "2026-07-0" + std::to_string(chart - 3) : "2026-06-" + day;
    const std::string spoken = july ? std::to_string(chart - 3) + " July 2026" : day + " June 2026";
    // Each section is six elements. The h2 has no text of its own because no chart is of the run's
    // day. The img is 286 by 231, and the data link's aria-label names the day.
    expected.insert(
        expected.end(),
        {"section", "h2", "time datetime=" + iso + " : " + spoken,
         "img src=plotM" + n + ".svg alt=Summary of day " + n + ". width=286 height=231", "p",
         "a href=plotM" + n + ".json aria-label=" + spoken + ", data (JSON) : Data (JSON)"});
  }
  const Names shown = from(body, "main");
  // One more than the sections: the script that closes the page follows main's content.
  ASSERT_EQ(shown.size(), expected.size() + 1);
  EXPECT_EQ(Names(shown.begin(), shown.end() - 1), expected);
  EXPECT_EQ(shown.back().rfind("script : ", 0), 0u) << shown.back();
}

// Chart 6 drawn on its own day is a day still in progress; the day before, a finished one.
TEST(StationPage, SaysThatTodaysChartIsInProgress) {
  PageContent content = sample_content();
  // Noon of 3 July is chart 6's UT day, so only its heading says "Today, in progress: ". The
  // newest measurement at 23:45 is later than the run, so there is no stale notice.
  content.run_time = sys_days{2026y / July / 3} + 12h;
  Names headings;
  for (const std::string& e : body_of(station_page(content))) {
    if (e.rfind("h2", 0) == 0) headings.push_back(e);
  }
  EXPECT_EQ(headings, (Names{"h2 : Today, in progress: \n", "h2", "h2", "h2", "h2", "h2"}));
}

// Once, before the charts, each entry a swatch in the chart's colours and its words; the
// date example agrees with chart 6's own label.
TEST(StationPage, HasOneLegendInTheChartsColoursThatReadsTheirDate) {
  const Names body = body_of(station_page(sample_content()));
  // Exactly one element in the body carries class legend.
  EXPECT_EQ(std::count_if(body.begin(), body.end(),
                          [](const std::string& e) { return e.find("class=legend") != e.npos; }),
            1);
  // The legend runs from its ul up to main.
  const Names legend = from(body, "ul class=legend");
  const auto main = std::find(legend.begin(), legend.end(), "main");
  ASSERT_NE(main, legend.end());
  Names strokes;
  Names words;
  for (auto e = legend.begin(); e != main; ++e) {
    // Strokes are collected in element order, then in this colour order, from polyline and line
    // elements only.
    for (const char* colour : {"#ffffff", "#ff0000", "#00ff00"}) {
      if (e->rfind("polyline", 0) == 0 || e->rfind("line", 0) == 0) {
        if (e->find("stroke=" + std::string(colour)) != e->npos) strokes.push_back(colour);
      }
    }
    // Drops "li : " and any newlines that follow it to keep the entry's words.
    if (e->rfind("li : ", 0) == 0) words.push_back(e->substr(e->find_first_not_of('\n', 5)));
  }
  // One white, one red and two green strokes, in document order.
  EXPECT_EQ(strokes, (Names{"#ffffff", "#ff0000", "#00ff00", "#00ff00"}));
  // The date example "03/07/2026" is chart 6's own label.
  EXPECT_EQ(words, (Names{"Forecast: the month's hourly forecast",
                          "Measured: the station's values, joined where they follow closely",
                          "Not available: the station had no value",
                          "Across: time in hours of Universal Time (UT), 0 to 24. Up: M(3000)F2, "
                          "the M factor, 2.5 to 4.5. Above: the day, day/month/year (03/07/2026 is "
                          "3 July 2026)."}));
}

TEST(StationPage, SaysWhenTodaysDataAreStale) {
  const sys_days today = sys_days{2026y / July / 3};
  struct Case {
    const char* label;
    sys_seconds run_time;
    std::optional<sys_seconds> newest_today;  // chart 6's; chart 5's is at 23:45
    bool none_before = false;                 // no measurement on charts 1 to 5 either
    const char* expected;                     // the line after the title
  };
  // Worked through with kStaleAfter of 2 hours. A run at 12:00 with the newest at 10:00 is exactly
  // 2 hours and is not stale, while one second later is stale and the age is printed without
  // seconds. A run at 10:07 with the newest at 23:45 the day before is stale by 10 h 22 min. Runs
  // 30 days later, or before chart 6's day begins, never get a notice.
  const Case cases[] = {
      {"two hours old", today + 12h, today + 10h, false,
       "p : Newest measurement taken 2026-07-03 10:00 UT."},
      {"a second over two hours", today + 12h + 1s, today + 10h, false,
       "p class=stale : Stale data: no measurement for 2 hours; the newest was taken "
       "2026-07-03 10:00 UT."},
      {"none today", today + 10h + 7min, std::nullopt, false,
       "p class=stale : Stale data: no measurement for 10 hours 22 minutes; the newest was "
       "taken 2026-07-02 23:45 UT."},
      {"none today at 00:05, yesterday's fresh", today + 5min, std::nullopt, false,
       "p : Newest measurement taken 2026-07-02 23:45 UT."},
      {"none today, yesterday's two hours old", today + 1h + 45min, std::nullopt, false,
       "p : Newest measurement taken 2026-07-02 23:45 UT."},
      {"none today, yesterday's a second over", today + 1h + 45min + 1s, std::nullopt, false,
       "p class=stale : Stale data: no measurement for 2 hours; the newest was taken "
       "2026-07-02 23:45 UT."},
      {"none for over a day", today + 23h + 59min, std::nullopt, false,
       "p class=stale : Stale data: no measurement for 1 day; the newest was taken 2026-07-02 "
       "23:45 UT."},
      {"none in six days", today + 3h, std::nullopt, true,
       "p class=stale : Stale data: no measurement in these six days."},
      {"newer than the run", today + 3h, today + 3h + 10min, false,
       "p : Newest measurement taken 2026-07-03 03:10 UT."},
      {"a day in the past", today + days{30}, today + 1h, false,
       "p : Newest measurement taken 2026-07-03 01:00 UT."},
      {"a day in the past without any", today + days{30}, std::nullopt, true,
       "p : No measurement in these six days."},
      {"a day not begun", today - 1h, std::nullopt, false,
       "p : Newest measurement taken 2026-07-02 23:45 UT."},
  };
  for (const Case& c : cases) {
    PageContent content = sample_content();
    content.run_time = c.run_time;
    content.newest = c.newest_today;
    // With nothing today but values on earlier charts, the newest becomes 2 July 23:45 (today
    // minus 15 minutes), chart 5's last.
    if (!c.newest_today && !c.none_before) content.newest = today - 15min;
    const Names body = body_of(station_page(content));
    const bool stale = std::string(c.expected).find("stale") != std::string::npos;
    // The notice comes first and says the newest time itself; otherwise the usual line
    // follows the time of drawing.
    EXPECT_EQ(body[stale ? 2 : 3], c.expected) << c.label;
    // Exactly one of three lines appears: the stale notice, "Newest measurement…" or "No
    // measurement…".
    EXPECT_EQ(std::count_if(body.begin(), body.end(),
                            [](const std::string& e) {
                              return e.find("class=stale") != e.npos ||
                                     e.rfind("p : Newest", 0) == 0 || e.rfind("p : No ", 0) == 0;
                            }),
              1)
        << c.label;
  }
}

// The head refreshes nothing: the one script, at the end, reloads the page and shows the
// control that stops it, hidden in the document itself.
TEST(StationPage, ReloadsOnlyThroughItsScriptAndLoadsNothingButItsCharts) {
  const std::string page = station_page(sample_content());
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  const Names all = elements_of(page, true);
  // Index 0 is skipped; the head runs up to "body".
  const Names head(all.begin() + 1, std::find(all.begin(), all.end(), "body"));
  // Six elements: head, charset, viewport, generator mark, title and style, and nothing else such
  // as a refresh.
  ASSERT_EQ(head.size(), 6u);
  EXPECT_EQ(head[0], "head");
  EXPECT_EQ(head[1], "meta charset=utf-8");
  EXPECT_EQ(head[2], "meta name=viewport content=width=device-width, initial-scale=1");
  // KURVO_VERSION is joined to the literal by string-literal concatenation.
  EXPECT_EQ(head[3], "meta name=generator content=kurvo_M3000F2 " KURVO_VERSION);
  EXPECT_EQ(head[4], "title : M(3000)F2, Rome");
  EXPECT_NE(head[5].find("@media (prefers-color-scheme:dark)"), std::string::npos) << head[5];
  EXPECT_NE(head[5].find("img{display:block;width:100%;max-width:572px"), std::string::npos);
  int scripts = 0;
  for (const std::string& e : all) {
    // No element loads anything through CSS url(), a refresh or a link element.
    EXPECT_EQ(e.find("url("), std::string::npos) << e;
    EXPECT_EQ(e.find("refresh"), std::string::npos) << e;
    EXPECT_NE(e.rfind("link", 0), 0u) << e;
    if (e.rfind("script", 0) == 0) {
      ++scripts;
      // The only script must be the page's last element.
      EXPECT_EQ(e, all.back());
      EXPECT_NE(e.find("location.reload()"), std::string::npos) << e;
    }
  }
  EXPECT_EQ(scripts, 1);
  // The reload notice and its stop button sit in the markup, hidden.
  EXPECT_EQ(from(all, "p id=reloading", 3),
            (Names{"p id=reloading hidden=hidden", "span : The page reloads every 5 minutes.",
                   "button type=button : Stop reloading"}));
}

TEST(StationPage, ShowsTextFromFilesAsTextAndLeavesOutWhatTheRunHasNot) {
  PageContent content = sample_content();
  // Markup and quotes in the station's name come back from the parser as literal heading text, not
  // as elements.
  content.station = "<script>alert(1)</script> & \"Sud\"";
  content.charts[5].summary = "Values \"high\" & <low>\x01.";
  content.charts[5].picture = "plotM6.gif";
  // Chart 5 without a picture gets "This chart could not be updated."
  content.charts[4].picture.reset();
  for (PageChart& chart : content.charts) {
    chart.json.reset();
  }
  // With no newest, the "No measurement" line appears. There is no stale notice, because the run's
  // UT day is not chart 6's.
  content.newest.reset();

  const Names body = body_of(station_page(content));
  EXPECT_EQ(body[1], "h1 : M(3000)F2, <script>alert(1)</script> & \"Sud\"");
  EXPECT_EQ(body[3], "p : No measurement in these six days.");
  EXPECT_EQ(body[4], "p id=reloading hidden=hidden");  // no link to the archive
  const Names main = from(body, "main");
  // main, then six sections of four elements each (section, h2, time, and img or the "could not be
  // updated" p), then the script.
  ASSERT_EQ(main.size(), 1u + 6u * 4u + 1u);  // the charts, then the script
  EXPECT_EQ(main[4],
            "img src=plotM6.gif alt=Values \"high\" & <low>\xEF\xBF\xBD. width=286 height=231");
  // Without json, chart 6's section ends at its img, and the next element starts chart 5.
  EXPECT_EQ(main[5], "section");  // no link to data
  EXPECT_EQ(main[7], "time datetime=2026-07-02 : 2 July 2026");
  EXPECT_EQ(main[8], "p : This chart could not be updated.");  // no picture
  EXPECT_EQ(main[9], "section");
}

// The sample's June charts drawn without their forecast, one of them not updated: each
// drawn one says so under its picture, the others say nothing of it.
TEST(StationPage, MarksEachChartDrawnWithoutItsForecast) {
  PageContent content = sample_content();
  // Charts 1 to 3 are in June; chart 2 (index 1) then loses its picture.
  for (PageChart& chart : content.charts) chart.without_forecast = chart.day.month() == June;
  content.charts[1].picture.reset();
  const Names main = from(body_of(station_page(content)), "main");
  Names marked;
  for (std::size_t e = 0; e < main.size(); ++e) {
    // "orecast" matches both "Forecast" and "forecast".
    if (main[e].find("orecast") == std::string::npos) continue;
    // The first 11 characters of the element before each note show that the note directly follows
    // a picture.
    marked.push_back(main[e - 1].substr(0, 11) + " | " + main[e]);
  }
  // Two notes, for charts 1 and 3; chart 2, which could not be updated, has none.
  EXPECT_EQ(marked, (Names{"img src=plo | p class=no-forecast : No forecast for June 2026",
                           "img src=plo | p class=no-forecast : No forecast for June 2026"}));
}

}  // namespace

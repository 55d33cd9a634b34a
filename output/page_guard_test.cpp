// Which files in a page's place a run takes for its own pages: only those it wrote.
#include "output/page_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "output/archive_page.h"
#include "output/page.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace std::chrono;

// The head of a station page as the first version wrote it, before the pages carried a mark.
constexpr const char* kFirstStationPage =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
    "<meta http-equiv=\"refresh\" content=\"300\"/>\n<title>M(3000)F2, Rome</title>\n"
    "<style>:root{color-scheme:light dark}body{margin:0 auto;max-width:62rem;padding:1rem;"
    "font-family:'Liberation Sans',Arial,Helvetica,sans-serif;background:#fff;color:#111}"
    "a{color:#0645ad}@media (prefers-color-scheme:dark){body{background:#111;color:#eee}"
    "a{color:#9cc1ff}}h1{font-size:1.5rem;margin:0 0 .5rem}h2{font-size:1.1rem;margin:0 0 .5rem}"
    "main{display:grid;grid-template-columns:repeat(auto-fill,minmax(18rem,1fr));gap:1.5rem}"
    "section p{margin:.5rem 0 0}</style>\n</head>\n<body>\n<h1>M(3000)F2, Rome</h1>\n";

std::string this_station_page() {
  PageContent content;
  content.station = "Rome";
  content.run_time = sys_days{2026y / July / 4};
  for (int n = 0; n < 6; ++n) {
    content.charts[n].day = year_month_day{sys_days{2026y / June / 28} + days{n}};
  }
  return station_page(content);
}

// The page as the versions before the mark wrote it: the same page without the line of its
// mark, which goes on after `after` when it says more than the mark.
std::string unmarked(std::string page, const std::string& after = "\"/>") {
  const std::size_t at =
      page.find("<meta name=\"generator\" content=\"" + generator_mark() + after);
  EXPECT_NE(at, std::string::npos);
  return page.erase(at, page.find('\n', at) + 1 - at);
}

TEST(PageGuard, TakesForItsOwnOnlyThePagesThisProgramWrote) {
  const std::string ours = this_station_page();
  const struct {
    const char* name;
    std::string content;
    std::string expected;
  } cases[] = {
      {"this version's station page", ours, ""},
      {"the station page of the versions before the mark", unmarked(ours), ""},
      {"the first version's station page", kFirstStationPage, ""},
      {"the archive page", archive_page({"Rome", {}, std::nullopt, {}}), ""},
      {"a site's own page", "<!DOCTYPE html>\n<html><head><title>Observatory</title>", "no mark"},
      {"the archive page of the versions before the mark",
       unmarked(archive_page({"Rome", {}, std::nullopt, {}}), ", archive "), ""},
      {"a page with the station page's title alone",
       "<html>\n<head>\n<title>M(3000)F2, Rome</title>\n<style>body{}</style>\n</head>\n",
       "no mark"},
      {"the mark after the head", "<html>\n<head>\n</head>\n" + ours, "no mark"},
      {"an empty file", "", "no mark"},
  };
  TempDir dir;
  PosixFileSystem files;
  EXPECT_EQ(page_not_ours(files, dir / "index.html"), "") << "nothing there";
  for (const auto& c : cases) {
    dir.write("index.html", c.content);
    const std::string why = page_not_ours(files, dir / "index.html");
    EXPECT_EQ(why.substr(0, c.expected.size()), c.expected) << c.name << ": " << why;
    EXPECT_EQ(why.empty(), c.expected.empty()) << c.name;
  }
}

}  // namespace

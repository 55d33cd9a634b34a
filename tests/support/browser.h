// Loads pages in headless Chromium for tests, as a visitor's browser would show them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// How the browser shows a page: its window size and colour scheme.
struct BrowserView {
  int width = 1000;
  int height = 1700;
  bool dark = false;  // the reader's system asks for dark mode
  /// How long the page runs before the browser gives what it shows, in the browser's virtual
  /// time, in which timers fire as soon as nothing else is left to do.
  int run_milliseconds = 5000;
  bool scripts = true;  // whether the page's own scripts run (`browser_evaluate` alone)
};

/// Loads `page`, a file's absolute path or an http:// address, with a fresh profile and the network
/// closed, lets it run for the view's virtual time so that its pictures load, and writes what
/// the window shows as the PNG file `screenshot`. False when the browser fails.
bool browser_screenshot(const std::string& page, const BrowserView& view,
                        const std::string& screenshot);

/// The document of `page` (a file's absolute path or an http:// address) as the browser, shown
/// as `view`, holds it after loading, serialised; "" when the
/// browser fails.
std::string browser_dom(const std::string& page, const BrowserView& view = {});

/// What the JavaScript `expression`, whose value is a string, gives in the file `page` once
/// it has loaded into a frame of exactly the view's size (headless Chromium makes no window
/// narrower than 500 pixels, a frame can be as narrow as a phone): a page beside it, removed
/// after, frames it, so that the page's own addresses resolve as they do for it; without the
/// view's scripts, the frame runs none of the page's. The expression is evaluated again each
/// time the page loads, the last value counting. "" when the browser fails.
std::string browser_evaluate(const std::string& page, const std::string& expression,
                             const BrowserView& view = {});

/// What axe-core (the script the tests' tests/browser/package.json pins, which `scripts/test`
/// installs; KURVO_NEEDS_PROGRAM("axe-core")) finds against WCAG 2.1 levels A and AA, and touch
/// targets under 24 by 24 pixels without room around them (WCAG 2.2), in the file `page`, loaded as
/// `browser_evaluate` loads it, in a frame of the view's size and colour scheme: one line per
/// element and rule it fails, "rule: what it asks, at element: why". Empty when the page
/// passes; a single line saying so when the browser or axe-core fails.
std::vector<std::string> wcag_violations(const std::filesystem::path& page,
                                         const BrowserView& view = {});

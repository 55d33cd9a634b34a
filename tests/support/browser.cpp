// Loads pages in headless Chromium for tests, as a visitor's browser would show them.
#include "tests/support/browser.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "testsupport/temp_dir.h"
#include "testsupport/xml_tree.h"

namespace {

// Headless as root, with nothing fetched from outside and nothing kept between runs; a page
// may look into another file's page it frames, for `browser_evaluate`.
std::string browser(const TempDir& profile, const BrowserView& view) {
  return "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic "
         "--allow-file-access-from-files "
         "--no-first-run --disable-background-networking --disable-component-update "
         "--disable-sync --hide-scrollbars --user-data-dir='" +
         profile.path() + "' --virtual-time-budget=" + std::to_string(view.run_milliseconds);
}

// A file's path as a file: address; an http:// address as it is.
std::string address(const std::string& page) {
  return page.rfind("http://", 0) == 0 ? page : "file://" + page;
}

std::string shown_as(const BrowserView& view) {
  return std::string(view.dark ? " --force-dark-mode" : "") +
         " --window-size=" + std::to_string(view.width) + "," + std::to_string(view.height);
}

bool succeeds(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// The expression as a JavaScript string literal.
std::string quoted(const std::string& expression) {
  std::string literal = "'";
  for (const char c : expression) {
    if (c == '\\' || c == '\'') literal += '\\';
    literal += c;
  }
  return literal + "'";
}

// A page beside `page` that loads it into a frame of the view's size and, once it has loaded,
// runs `script` with `page` the frame; the page's own addresses resolve as they do for it.
std::string framing_page(const std::filesystem::path& page, const BrowserView& view,
                         const std::string& script) {
  // A frame sandboxed but for its origin runs no script of the page's, yet lets this one in.
  const std::string sandbox = view.scripts ? "" : " sandbox=\"allow-same-origin\"";
  return "<!DOCTYPE html><html><body style=\"margin:0\"><iframe id=\"page\"" + sandbox + " src=\"" +
         page.filename().string() + "\" width=\"" + std::to_string(view.width) + "\" height=\"" +
         std::to_string(view.height) +
         "\" style=\"border:0\"></iframe><script>const page = document.getElementById('page'); "
         "page.onload = () => {" +
         script + "};</script></body></html>";
}

// The document of the browser after `probe`, written beside `page` as its framing page,
// has run, shown as `view`; the probe is removed after.
std::string framed_dom(const std::filesystem::path& page, const BrowserView& view,
                       const std::string& probe) {
  const std::filesystem::path copy = page.parent_path() / ".probe.html";
  std::ofstream(copy, std::ios::binary) << framing_page(page, view, probe);
  const std::string dom = browser_dom(copy.string(), view);
  std::filesystem::remove(copy);
  return dom;
}

// axe-core's checks of WCAG 2.1 levels A and AA, and of touch targets of at least 24 pixels
// (from WCAG 2.2), run in the frame's own window once its script has loaded there; the result is
// written into the framing page as a JSON script, whose "<" are escaped so that no text of the page
// can end it.
std::string axe_probe() {
  return "const axe = page.contentDocument.createElement('script');"
         "axe.src = 'file://" KURVO_AXE_CORE
         "';"
         "axe.onload = () => page.contentWindow.axe.run(page.contentDocument, {runOnly: {type: "
         "'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}, rules: {'target-size': "
         "{enabled: true}}}).then(found => {"
         "  const result = document.createElement('script');"
         "  result.type = 'application/json'; result.id = 'axe-result';"
         "  result.textContent = JSON.stringify(found.violations.flatMap(rule => rule.nodes.map("
         "    node => rule.id + ': ' + rule.help + ', at ' + node.target.join(' ') + ' ' + "
         "    node.html + ': ' + node.failureSummary.replace(/\\s+/g, ' ')))).replace(/</g, "
         "'\\\\u003c');"
         "  document.body.append(result);"
         "}, failure => document.body.setAttribute('data-axe-failure', String(failure)));"
         "page.contentDocument.head.append(axe);";
}

}  // namespace

bool browser_screenshot(const std::string& page, const BrowserView& view,
                        const std::string& screenshot) {
  TempDir profile;
  return succeeds(browser(profile, view) + shown_as(view) + " --screenshot='" + screenshot + "' '" +
                  address(page) + "' >/dev/null 2>&1 </dev/null");
}

std::string browser_dom(const std::string& page, const BrowserView& view) {
  TempDir profile;
  TempDir output;
  if (!succeeds(browser(profile, view) + shown_as(view) + " --dump-dom '" + address(page) + "' >'" +
                (output / "dom") + "' 2>/dev/null </dev/null")) {
    return "";
  }
  return output.read("dom");
}

std::string browser_evaluate(const std::string& page, const std::string& expression,
                             const BrowserView& view) {
  const std::string dom =
      framed_dom(page, view,
                 "document.body.setAttribute('data-probe', page.contentWindow.eval(" +
                     quoted(expression) + "));");

  const std::string marker = " data-probe=";
  for (const std::string& element : elements_of(dom, true)) {
    if (element.rfind("body", 0) != 0) continue;
    const std::size_t found = element.find(marker);
    if (found == std::string::npos) continue;
    const std::string value = element.substr(found + marker.size());
    return value.substr(0, value.find(" : "));
  }
  return "";
}

std::vector<std::string> wcag_violations(const std::filesystem::path& page,
                                         const BrowserView& view) {
  const std::string dom = framed_dom(page, view, axe_probe());
  const std::string start = "<script type=\"application/json\" id=\"axe-result\">";
  const std::size_t begin = dom.find(start);
  const std::size_t end = dom.find("</script>", begin);
  if (begin == std::string::npos || end == std::string::npos) {
    return {"axe-core gave no result for " + page.string() +
            "; the browser held: " + dom.substr(0, 2000)};
  }
  const std::string result = dom.substr(begin + start.size(), end - begin - start.size());
  const nlohmann::json violations = nlohmann::json::parse(result, nullptr, false);
  if (!violations.is_array()) return {"axe-core gave no list: " + result};
  return violations.get<std::vector<std::string>>();
}

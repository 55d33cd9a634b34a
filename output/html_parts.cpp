// What the station page and the archive page share: their look and the start of the document.
#include "output/html_parts.h"

namespace {

// Light or dark as the reader's system is, centred and at most 62rem wide. No
// character here needs escaping in a text.
constexpr const char* kCommonStyle =
    ":root{color-scheme:light dark}"
    "body{margin:0 auto;max-width:62rem;padding:1rem;"
    "font-family:'Liberation Sans',Arial,Helvetica,sans-serif;background:#fff;color:#111}"
    "a{color:#0645ad}"
    "@media (prefers-color-scheme:dark){body{background:#111;color:#eee}a{color:#9cc1ff}}"
    "h1{font-size:1.5rem;margin:0 0 .5rem}"
    "h2{font-size:1.1rem;margin:0 0 .5rem}";

void meta(XmlWriter& html, const char* attribute, const char* name, const std::string& content) {
  html.Start("meta");
  html.Attribute(attribute, name);
  html.Attribute("content", content);
  html.End();
}

}  // namespace

void start_page(XmlWriter& html, const PageHead& head) {
  html.HtmlDocumentType();
  html.Start("html");
  html.Attribute("lang", "en");
  html.Start("head");
  html.Start("meta");
  html.Attribute("charset", "utf-8");
  html.End();
  meta(html, "name", "viewport", "width=device-width, initial-scale=1");
  if (!head.generator.empty()) meta(html, "name", "generator", head.generator);
  text_element(html, "title", head.title);
  text_element(html, "style", std::string(kCommonStyle) + head.style);
  html.FullEnd();
}

void text_element(XmlWriter& html, const char* name, const std::string& text) {
  html.Start(name);
  html.Text(text);
  html.FullEnd();
}

void link(XmlWriter& html, const std::string& href, const std::string& text) {
  html.Start("a");
  html.Attribute("href", href);
  html.Text(text);
  html.FullEnd();
}

void link(XmlWriter& html, const std::string& href, const std::string& text,
          const std::string& label) {
  html.Start("a");
  html.Attribute("href", href);
  html.Attribute("aria-label", label);
  html.Text(text);
  html.FullEnd();
}

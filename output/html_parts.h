// What the station page and the archive page share: their look and the start of the document.
#pragma once

#include <string>

#include "platform/xml_writer.h"

/// The head of a page, besides what every page has.
struct PageHead {
  std::string title;
  const char* style = "";  // follows the pages' common style
  std::string generator;   // the content of a "generator" meta element; none when empty
};

/// Starts an HTML page in `html`: the document type, the root in English, and the head with
/// the character set, a viewport for narrow screens and `head`. The body is left for the
/// caller; `Finish` ends it.
void start_page(XmlWriter& html, const PageHead& head);

/// An element `name` holding `text`.
void text_element(XmlWriter& html, const char* name, const std::string& text);

/// A link to `href` reading `text`.
void link(XmlWriter& html, const std::string& href, const std::string& text);

/// A link to `href` reading `text`, which screen readers and voice control name `label`: a
/// name that says, beside a short text, what it leads to ("1 July 2026, SVG").
void link(XmlWriter& html, const std::string& href, const std::string& text,
          const std::string& label);

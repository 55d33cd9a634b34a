/*
 * Tests `xml_characters` on a table of texts, then writes documents with `XmlWriter` and parses
 * them back with libxml2. The round trip shows that text and attribute values come back exactly as
 * `xml_characters` made them and never turn into markup. It also shows that `End` and `FullEnd`
 * write short and full end tags. The helpers wrap libxml2 calls whose results the caller owns and
 * frees.
 */
#include "platform/xml_writer.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

namespace {

TEST(XmlCharacters, KeepsWhatXmlAllowsAndReplacesTheRest) {
  const struct {
    std::string text;
    std::string fit;
  } cases[] = {
      {"Rome 2.95 <&>\"'", "Rome 2.95 <&>\"'"},
      {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
      {"M\xC3\xA1laga \xE2\x82\xAC \xF0\x9F\x93\x88",
       "M\xC3\xA1laga \xE2\x82\xAC \xF0\x9F\x93\x88"},
      {"bell\x07 escape\x1b nul" + std::string(1, '\0'),
       "bell\xEF\xBF\xBD escape\xEF\xBF\xBD nul\xEF\xBF\xBD"},
      {"M\xE1laga", "M\xEF\xBF\xBDlaga"},                        // a Latin-1 byte
      {"cut \xE2\x82", "cut \xEF\xBF\xBD"},                      // a sequence cut short
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE, U+FFFF
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate, byte by byte
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong: as every output
  };
  // On failure the input text is printed.
  for (const auto& c : cases) EXPECT_EQ(xml_characters(c.text), c.fit) << c.text;
}

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// `XML_PARSE_NONET` keeps the parser off the network; a document that fails to parse comes back as
// a null pointer, which the tests assert against.
Document parse(const std::string& text) {
  return {
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET),
      &xmlFreeDoc};
}

std::string content(xmlNode* node) {
  // libxml2 returns a copy of the node's text, which is copied into the string and then freed.
  xmlChar* text = xmlNodeGetContent(node);
  std::string result = reinterpret_cast<const char*>(text);
  xmlFree(text);
  return result;
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  // A missing attribute reads as "(none)", so its loss fails the comparison instead of building a
  // string from a null pointer.
  std::string result = value != nullptr ? reinterpret_cast<const char*>(value) : "(none)";
  xmlFree(value);
  return result;
}

TEST(XmlWriter, TextsAndAttributesReadBackAsWrittenWhateverTheyHold) {
  // Holds end and start tags, an ampersand, both quotes, "]]>", the control 0x01 and the byte FF,
  // which begins no sequence; the last two become U+FFFD, so the expected value is
  // `xml_characters(hostile)`, not `hostile`.
  const std::string hostile = "a</title><script>x</script> & \"q\" 'p' \x01\xFF\n]]>";
  XmlWriter xml("");
  xml.Declaration();
  xml.Start("root");
  xml.Attribute("note", hostile);
  xml.Start("title");
  xml.Text(hostile);
  xml.End();
  const std::string written = xml.Finish();

  const Document document = parse(written);
  // Stops the test if the output is not XML, printing what was written.
  ASSERT_NE(document, nullptr) << written;
  xmlNode* root = xmlDocGetRootElement(document.get());
  EXPECT_EQ(attribute(root, "note"), xml_characters(hostile));
  // Checked before the child is read, so an empty root fails here.
  ASSERT_NE(root->children, nullptr);
  xmlNode* title = xmlFirstElementChild(root);
  EXPECT_EQ(content(title), xml_characters(hostile));
  // A sibling element after the title would mean the text escaped into markup.
  EXPECT_EQ(xmlNextElementSibling(title), nullptr) << "the text made an element: " << written;
}

TEST(XmlWriter, EndsEmptyElementsShortOrInFullAsAsked) {
  XmlWriter xml("");
  xml.HtmlDocumentType();
  xml.Start("html");
  xml.Start("meta");
  xml.End();
  xml.Start("a");
  xml.FullEnd();
  // With an empty indent each element still starts its own line; `meta` ends short and `a` ends in
  // full although it is empty.
  EXPECT_EQ(xml.Finish(), "<!DOCTYPE html>\n<html>\n<meta/>\n<a></a>\n</html>\n");
}

}  // namespace

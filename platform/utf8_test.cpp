/*
 * Tests that `valid_utf8` keeps valid text byte for byte and puts exactly one U+FFFD for each
 * maximal subpart, whether it is a stray byte, a lead that is never used, an overlong form, a
 * surrogate or a sequence cut short. The test also checks that `decode_utf8` returns the length
 * and code point, and returns 0 for an overlong form. Each table case pairs its input with the
 * exact expected bytes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These are the three bytes that `valid_utf8` appends for each subpart.
const std::string kFffd = "\xEF\xBF\xBD";

// Each maximal subpart is one U+FFFD: a sequence cut short is one, as is each byte that can
// begin none or cannot follow what came before; what follows it is read afresh.
TEST(ValidUtf8, ReplacesEachMaximalSubpartWithOneReplacementCharacter) {
  const struct {
    const char* label;
    // Built with an explicit length where the text holds a NUL, which a `const char*` constructor
    // would stop at.
    std::string text;
    std::string valid;
  } cases[] = {
      {"ascii and controls", std::string("Rome\t\x01\0.", 8), std::string("Rome\t\x01\0.", 8)},
      {"two to four bytes", "M\xC3\xA1laga \xE2\x82\xAC \xF0\x9F\x93\x88",
       "M\xC3\xA1laga \xE2\x82\xAC \xF0\x9F\x93\x88"},
      {"a Latin-1 byte", "R\xE9me", "R" + kFffd + "me"},
      {"overlong <", "\xC0\xBC", kFffd + kFffd},
      {"overlong / in three bytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
      {"a surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
      {"above U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
      {"a lead byte never used", "\xF5\x80", kFffd + kFffd},
      {"a stray continuation", "a\x80z", "a" + kFffd + "z"},
      {"a sequence cut short by the end", "cut \xE2\x82", "cut " + kFffd},
      {"a sequence cut short by a blank", "\xE2\x82 \xF0\x9F\x93 x", kFffd + " " + kFffd + " x"},
      {"a sequence cut short by a new one", "\xE2\x82\xC3\xA9", kFffd + "\xC3\xA9"},
      {"a sequence cut short by a stray byte", "\xF4\x8F\xFF", kFffd + kFffd},
      {"the second byte out of its lead's range", "\xF0\x80\x80", kFffd + kFffd + kFffd},
      {"the largest and the smallest of each length", "\xF4\x8F\xBF\xBF\xC2\x80\xE0\xA0\x80",
       "\xF4\x8F\xBF\xBF\xC2\x80\xE0\xA0\x80"},
  };
  // The label names the failing case.
  for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.text), c.valid) << c.label;
}

// The first call starts at byte 1 to show that `i` is an offset into the text.
TEST(DecodeUtf8, GivesTheCodePointAndTheLengthOfTheSequence) {
  std::uint32_t code_point = 0;
  EXPECT_EQ(decode_utf8("x\xF0\x9F\x93\x88", 1, &code_point), 4u);
  EXPECT_EQ(code_point, 0x1F4C8u);
  // 0xC2 gives 0x02 and 0x9B gives 0x1B, so (0x02 << 6) | 0x1B is 0x9B.
  EXPECT_EQ(decode_utf8("\xC2\x9B", 0, &code_point), 2u);
  EXPECT_EQ(code_point, 0x9Bu);
  // 0xC0 is no lead byte, so the two bytes decode to nothing.
  EXPECT_EQ(decode_utf8("\xC0\xBC", 0, &code_point), 0u);
}

}  // namespace

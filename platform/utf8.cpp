// UTF-8 as every output reads the text it takes from files and folders.
#include "platform/utf8.h"

// Precondition: `i` must be below `text.size()`, since the lead byte is read without a bounds
// check; a return of 0 sends callers to `invalid_utf8_length`.
std::size_t decode_utf8(std::string_view text, std::size_t i, std::uint32_t* code_point) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t value = 0;
  // `smallest` is the least value each length may carry, so a larger form of a smaller value is
  // refused: E0 80 AF builds 0x2F, below 0x800, and returns 0.
  std::uint32_t smallest = 0;
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  } else if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, value = lead & 0x1fU, smallest = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, value = lead & 0x0fU, smallest = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, value = lead & 0x07U, smallest = 0x10000;
  } else {
    return 0;
  }
  // The whole sequence must lie inside the text before its continuation bytes are read.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0U) != 0x80) return 0;
    // F0 9F 93 88 builds 0x00, then 0x1F, 0x7D3 and finally 0x1F4C8.
    value = (value << 6) | (byte(k) & 0x3fU);
  }
  const bool surrogate = value >= 0xd800 && value <= 0xdfff;
  if (value < smallest || value > 0x10ffff || surrogate) return 0;
  *code_point = value;
  return length;
}

// Table 3-7 of well-formed byte sequences: the second byte's range depends on the lead, which
// keeps out overlong forms, surrogates and values above U+10FFFF; later bytes are 80 to BF.
std::size_t invalid_utf8_length(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 1;
  }
  std::size_t valid = 1;
  // The count stops at the end of the text or at the first byte outside the range: E2 82 at the
  // end gives 2, and F4 8F FF gives 2, leaving FF as a subpart of 1.
  for (; valid < length && i + valid < text.size(); ++valid) {
    const auto next = static_cast<unsigned char>(text[i + valid]);
    if (next < low || next > high) break;
    // Only the second byte has a range narrowed by the lead; every later byte takes 80–BF.
    low = 0x80;
    high = 0xbf;
  }
  return valid;
}

std::string valid_utf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for_each_character(text, [&valid](std::string_view bytes, std::optional<std::uint32_t> c) {
    // Each subpart becomes the three bytes of U+FFFD, so a stray byte makes the result longer than
    // `text`.
    valid.append(c ? bytes : kReplacementCharacter);
  });
  return valid;
}

// UTF-8 as every output reads the text it takes from files and folders: one decoder, so that
// a message, an SVG, a page, a data file and the metrics agree on what is a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The length of the UTF-8 sequence that starts at `text[i]`, with its code point in
/// `*code_point`; 0 when the bytes there are no valid sequence: a stray continuation byte,
/// a sequence cut short, an overlong form, a surrogate or a value above U+10FFFF.
std::size_t decode_utf8(std::string_view text, std::size_t i, std::uint32_t* code_point);

/// The length of the maximal subpart at `text[i]`, where no valid sequence starts: the bytes
/// that begin a valid sequence but are cut short (by the end of the text or a byte that
/// cannot follow), or the one byte there when it begins none. At least 1.
std::size_t invalid_utf8_length(std::string_view text, std::size_t i);

/// Calls `visit(bytes, code_point)` for each character of `text` in order, `bytes` being its
/// encoding, and `visit(bytes, std::nullopt)` for each maximal subpart that is no character
/// (`invalid_utf8_length`), the text being read on from the byte after it: Unicode's practice
/// for replacing ill-formed text with U+FFFD, one for each subpart.
template <typename Visit>
void for_each_character(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code_point = 0;
    const std::size_t length = decode_utf8(text, i, &code_point);
    if (length == 0) {
      const std::size_t invalid = invalid_utf8_length(text, i);
      visit(text.substr(i, invalid), std::optional<std::uint32_t>());
      i += invalid;
    } else {
      visit(text.substr(i, length), std::optional<std::uint32_t>(code_point));
      i += length;
    }
  }
}

/// `text` with every maximal subpart that is no character replaced by U+FFFD, one for each
/// (a sequence cut short is one, a stray byte is one); valid text is returned unchanged.
std::string valid_utf8(std::string_view text);

/// The replacement character U+FFFD, encoded.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The label font on FreeType: where its file is, and its glyphs laid out and rendered once.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chart/pixel_grid.h"

/// The file of the label font: `packaged_file`, where the font's package puts it, when it can
/// be read; otherwise the file Fontconfig matches to kLabelFontFamily, when that is the first
/// face of its file; otherwise `packaged_file`. Fontconfig is asked only when the packaged
/// file is missing, as on a machine without the font's package: its configuration costs more
/// to parse than the whole of a run's drawing.
std::string label_font_file(std::string_view packaged_file);

/// A glyph of the label font at the label size: its coverage in eighths (0 untouched, 8 fully
/// inked) and where that lies from the pen, and its advance in 1/64 of a pixel at
/// kLayoutDotsPerInch.
struct LabelGlyph {
  int left = 0;  // columns from the pen to the coverage's first column
  int top = 0;   // rows from the coverage's first row up to the baseline
  int width = 0;
  int rows = 0;
  std::vector<unsigned char> eighths;  // row after row
  FT_UInt index = 0;
  FT_Pos advance = 0;
};

/// A glyph placed on the raster: its coverage's top-left pixel.
struct PlacedGlyph {
  const LabelGlyph* glyph;
  Pixel top_left;
};

/// The label font opened once, its glyphs rendered the first time a label needs them and then
/// kept, so that a label costs a lookup per character. Pens advance by the glyphs' advances
/// and kerning hinted at kLayoutDotsPerInch and scaled to the screen, so that a label's
/// width does not depend on the rounding of each glyph to whole screen pixels; each glyph is
/// rendered hinted at the screen's kDotsPerInch.
class LabelGlyphs {
 public:
  /// Antialiasing levels of a glyph's coverage.
  static constexpr int kLevels = 8;
  static constexpr int kLayoutDotsPerInch = 300;

  explicit LabelGlyphs(const std::string& font_file);
  ~LabelGlyphs();
  LabelGlyphs(const LabelGlyphs&) = delete;
  LabelGlyphs& operator=(const LabelGlyphs&) = delete;

  /// Why the font cannot draw labels, or "" when it can.
  const std::string& failure() const { return failure_; }

  /// The glyphs of the UTF-8 `text` with the top-left corner of its text cell at `origin`;
  /// a byte that begins no valid character is drawn as U+FFFD. Empty when the font failed.
  std::vector<PlacedGlyph> Layout(std::string_view text, Pixel origin);

 private:
  bool open(const std::string& font_file);
  const LabelGlyph* glyph(std::uint32_t code_point);
  bool render(LabelGlyph* glyph);

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Size layout_size_ = nullptr;  // at kLayoutDotsPerInch
  FT_Size screen_size_ = nullptr;  // at kDotsPerInch
  int ascent_ = 0;
  std::string failure_;
  std::unordered_map<std::uint32_t, LabelGlyph> glyphs_;
};

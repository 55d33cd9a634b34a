// The label font on FreeType: where its file is, and its glyphs laid out and rendered once.
#include "chart/label_glyphs.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "chart/label_font.h"
#include "platform/utf8.h"

namespace {

// The file of the font `config` matches to the label font's family, or "" when the match is
// not the first face of its file, the only one the labels open by path. Where the family is
// not installed this is the family Fontconfig puts in its place: labels of other metrics
// are still labels.
std::string matched_font_file(FcConfig* config) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kLabelFontFamily));
  if (wanted == nullptr) return "";
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, wanted, &result);
  FcPatternDestroy(wanted);
  if (font == nullptr) return "";
  std::string file;
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch && index == 0) {
    file = reinterpret_cast<const char*>(path);
  }
  FcPatternDestroy(font);
  return file;
}

// A configuration of its own, destroyed after the one match, leaves Fontconfig's default
// configuration untouched.
std::string font_file_from_fontconfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return "";
  std::string file = matched_font_file(config);
  FcConfigDestroy(config);
  return file;
}

// FreeType's coverage, 0 to num_grays - 1, rounded to the nearest eighth.
unsigned char eighths_of(unsigned char coverage, int num_grays) {
  return static_cast<unsigned char>((coverage * LabelGlyphs::kLevels + num_grays / 2) /
                                    (num_grays - 1));
}

}  // namespace

std::string label_font_file(std::string_view packaged_file) {
  const std::string packaged(packaged_file);
  if (access(packaged.c_str(), R_OK) == 0) return packaged;
  std::string file = font_file_from_fontconfig();
  return file.empty() ? packaged : file;
}

LabelGlyphs::LabelGlyphs(const std::string& font_file) {
  if (!open(font_file) && face_ != nullptr) {  // opened, but unusable: no label is laid out
    FT_Done_Face(face_);
    face_ = nullptr;
  }
}

LabelGlyphs::~LabelGlyphs() {
  if (face_ != nullptr) FT_Done_Face(face_);  // with its sizes
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool LabelGlyphs::open(const std::string& font_file) {
  const auto size_at = [this](FT_Size* size, int dots_per_inch) {
    return FT_New_Size(face_, size) == 0 && FT_Activate_Size(*size) == 0 &&
           FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(kLabelFontPoints * 64), dots_per_inch,
                            dots_per_inch) == 0;
  };
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    failure_ = "the font library cannot start";
  } else if (FT_New_Face(library_, font_file.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    failure_ = "cannot open font " + font_file;
  } else if (!size_at(&screen_size_, kDotsPerInch) || !size_at(&layout_size_, kLayoutDotsPerInch)) {
    failure_ = "cannot size font " + font_file;
  } else {
    // The text cell's top lies one ascent above the baseline, rounded up as FreeType does.
    ascent_ = static_cast<int>((screen_size_->metrics.ascender + 63) / 64);
  }
  return failure_.empty();
}

// The layout size stays active between glyphs: kerning is read at it.
const LabelGlyph* LabelGlyphs::glyph(std::uint32_t code_point) {
  const auto kept = glyphs_.find(code_point);
  if (kept != glyphs_.end()) return &kept->second;
  LabelGlyph made;
  made.index = FT_Get_Char_Index(face_, code_point);
  if (FT_Load_Glyph(face_, made.index, FT_LOAD_DEFAULT) == 0) {
    made.advance = face_->glyph->metrics.horiAdvance;
  }
  FT_Activate_Size(screen_size_);
  if (!render(&made)) made.eighths.clear();
  FT_Activate_Size(layout_size_);
  return &glyphs_.emplace(code_point, std::move(made)).first->second;
}

// A glyph that cannot be rendered is kept without coverage: it takes its place and draws
// nothing.
bool LabelGlyphs::render(LabelGlyph* glyph) {
  if (FT_Load_Glyph(face_, glyph->index, FT_LOAD_DEFAULT) != 0 ||
      FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays < 2) return false;
  glyph->left = face_->glyph->bitmap_left;
  glyph->top = face_->glyph->bitmap_top;
  glyph->width = static_cast<int>(bitmap.width);
  glyph->rows = static_cast<int>(bitmap.rows);
  glyph->eighths.reserve(static_cast<std::size_t>(glyph->width) * glyph->rows);
  for (int row = 0; row < glyph->rows; ++row) {
    const unsigned char* coverage = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < glyph->width; ++column) {
      glyph->eighths.push_back(eighths_of(coverage[column], bitmap.num_grays));
    }
  }
  return true;
}

// The pen moves in 1/64 of a layout pixel; a glyph lands on the screen pixel its scaled pen
// position falls in.
std::vector<PlacedGlyph> LabelGlyphs::Layout(std::string_view text, Pixel origin) {
  std::vector<PlacedGlyph> placed;
  if (face_ == nullptr) return placed;
  const double screen_per_layout = static_cast<double>(kDotsPerInch) / (kLayoutDotsPerInch * 64);
  const int baseline = origin.row + ascent_;
  const bool kerned = FT_HAS_KERNING(face_) && !FT_IS_FIXED_WIDTH(face_);
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  for_each_character(text, [&](std::string_view, std::optional<std::uint32_t> code_point) {
    const LabelGlyph* next = glyph(code_point.value_or(0xFFFD));
    FT_Vector kerning{0, 0};
    if (kerned && previous != 0 && next->index != 0 &&
        FT_Get_Kerning(face_, previous, next->index, FT_KERNING_DEFAULT, &kerning) == 0) {
      pen += kerning.x;
    }
    const int column =
        static_cast<int>(origin.column + static_cast<double>(pen) * screen_per_layout + next->left);
    placed.push_back({next, {column, baseline - next->top}});
    pen += next->advance;
    previous = next->index;
  });
  return placed;
}

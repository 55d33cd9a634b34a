// The drawing surface on a raster of its own, with labels in an 8-point sans-serif font.
#include "chart/raster_surface.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

#include "platform/file_system.h"

namespace {

// The window's stored background is system colour 18 (button text), which is black.
constexpr Colour kBackground = RGB(0, 0, 0);
constexpr int kChannels = 3;

// A shade `eighths` of the way from `beneath` to `ink`, channel by channel, rounded down.
unsigned char blend(int ink, int beneath, int eighths) {
  return static_cast<unsigned char>((eighths * ink + (LabelGlyphs::kLevels - eighths) * beneath) /
                                    LabelGlyphs::kLevels);
}

void append_bytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string RasterSurface::LabelFontFile() { return label_font_file(kLabelFontFile); }

RasterSurface::RasterSurface(const std::string& font_file, float twips_per_pixel)
    : GridSurface(twips_per_pixel), glyphs_(font_file) {
  Resized();
}

void RasterSurface::Resized() {
  const auto pixels = static_cast<std::size_t>(std::max(grid().Width(), 0)) *
                      static_cast<std::size_t>(std::max(grid().Height(), 0));
  rgb_.assign(pixels * kChannels, 0);  // the background
}

bool RasterSurface::on_raster(Pixel p) const {
  return p.column >= 0 && p.row >= 0 && p.column < grid().Width() && p.row < grid().Height();
}

unsigned char* RasterSurface::at(Pixel p) {
  const auto offset = static_cast<std::size_t>(p.row) * static_cast<std::size_t>(grid().Width()) +
                      static_cast<std::size_t>(p.column);
  return &rgb_[offset * kChannels];
}

void RasterSurface::set_pixel(Pixel p, Colour colour) {
  if (!on_raster(p)) return;  // drawing beyond the raster is clipped
  unsigned char* pixel = at(p);
  pixel[0] = static_cast<unsigned char>(red_of(colour));
  pixel[1] = static_cast<unsigned char>(green_of(colour));
  pixel[2] = static_cast<unsigned char>(blue_of(colour));
}

Colour RasterSurface::PixelAt(int column, int row) const {
  const auto offset = (static_cast<std::size_t>(row) * static_cast<std::size_t>(grid().Width()) +
                       static_cast<std::size_t>(column)) *
                      kChannels;
  return RGB(rgb_[offset], rgb_[offset + 1], rgb_[offset + 2]);
}

void RasterSurface::DrawText(Pixel top_left, const std::string& text) {
  for (const PlacedGlyph& placed : glyphs_.Layout(text, top_left)) draw_glyph(placed);
}

// Each pixel the glyph covers takes the text colour in proportion to its coverage over what
// lies beneath, so a label's shades are few: seven between the text colour and each colour
// it is drawn on.
void RasterSurface::draw_glyph(const PlacedGlyph& placed) {
  const LabelGlyph& glyph = *placed.glyph;
  const auto eighths = glyph.eighths.begin();
  for (int row = 0; row < glyph.rows && !glyph.eighths.empty(); ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const int level = eighths[row * glyph.width + column];
      const Pixel p{placed.top_left.column + column, placed.top_left.row + row};
      if (level == 0 || !on_raster(p)) continue;
      unsigned char* pixel = at(p);
      pixel[0] = blend(red_of(kLabelColour), pixel[0], level);
      pixel[1] = blend(green_of(kLabelColour), pixel[1], level);
      pixel[2] = blend(blue_of(kLabelColour), pixel[2], level);
    }
  }
}

// Bresenham's walk from the first pixel to the last, which it leaves unset: a line drawn
// on from where another ends does not set their shared pixel twice.
void RasterSurface::DrawLine(Pixel from, Pixel end, Colour colour) {
  Pixel p = from;
  const int dx = std::abs(end.column - p.column);
  const int dy = -std::abs(end.row - p.row);
  const int step_x = p.column < end.column ? 1 : -1;
  const int step_y = p.row < end.row ? 1 : -1;
  int error = dx + dy;
  while (p.column != end.column || p.row != end.row) {
    set_pixel(p, colour);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      p.column += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      p.row += step_y;
    }
  }
}

// A round dot: the pixels within r of the centre, widened by half a pixel (dx² + dy² <=
// r² + r), so that radius 2 is the 5 x 5 square without its corners. Pixels with a
// neighbour outside form the outline; the rest is filled when a fill is given.
void RasterSurface::DrawDot(Pixel centre, int r, Colour outline, std::optional<Colour> fill) {
  const auto inside = [r](int dx, int dy) { return dx * dx + dy * dy <= r * r + r; };
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      if (!inside(dx, dy)) continue;
      const bool on_outline =
          !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) || !inside(dx, dy + 1);
      const Pixel p{centre.column + dx, centre.row + dy};
      if (on_outline) {
        set_pixel(p, outline);
      } else if (fill) {
        set_pixel(p, *fill);
      }
    }
  }
}

// The background is black, every byte of it 0: the raster is cleared as one block.
void RasterSurface::Clear() {
  static_assert(kBackground == RGB(0, 0, 0));
  std::fill(rgb_.begin(), rgb_.end(), 0);
}

// The bitmap is 24-bit, the one depth the bitmap writer has: three bytes a pixel, rows
// padded to four bytes, 198,714 bytes for the chart's raster.
bool RasterSurface::SavePicture(FileSystem& files, const std::string& path, std::string* err) {
  std::string bitmap;
  if (rgb_.empty() || stbi_write_bmp_to_func(append_bytes, &bitmap, grid().Width(), grid().Height(),
                                             kChannels, rgb_.data()) == 0) {
    *err = "cannot encode the bitmap";
    return false;
  }
  return files.WriteFile(path, bitmap.data(), bitmap.size(), Durability::kTemporary, err);
}

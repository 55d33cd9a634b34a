// The drawing surface on a raster of its own, with labels in an 8-point sans-serif font.
#pragma once

#include <string>
#include <vector>

#include "chart/grid_surface.h"
#include "chart/label_font.h"
#include "chart/label_glyphs.h"

/// A Surface on a raster of exact colours, three bytes a pixel, written as a 24-bit bitmap.
/// Labels are drawn from the label font's glyphs, antialiased in eight levels between the
/// text colour and the colour beneath, so that a chart holds few enough colours for a GIF.
class RasterSurface : public GridSurface {
 public:
  /// The file of the label font (label_font_file of kLabelFontFile).
  static std::string LabelFontFile();

  /// A surface of the window's stored outer size, 292 x 256 pixels, whose raster is the
  /// 286 x 231 pixels inside border and caption. When `font_file` cannot be used, labels are
  /// left out, and `font_failure` says why.
  explicit RasterSurface(const std::string& font_file = LabelFontFile(),
                         float twips_per_pixel = 15.0F);

  /// Why the label font cannot be used, for the caller to warn of; "" when it can.
  const std::string& font_failure() const { return glyphs_.failure(); }

  bool SavePicture(FileSystem& files, const std::string& path, std::string* err) override;

  /// The raster's size in pixels.
  int RasterWidth() const { return grid().Width(); }
  int RasterHeight() const { return grid().Height(); }
  /// The colour of one pixel of the raster.
  Colour PixelAt(int column, int row) const;

 private:
  void Resized() override;
  void DrawText(Pixel top_left, const std::string& text) override;
  void DrawLine(Pixel from, Pixel to, Colour colour) override;
  void DrawDot(Pixel centre, int radius, Colour outline, std::optional<Colour> fill) override;
  void Clear() override;

  bool on_raster(Pixel p) const;
  unsigned char* at(Pixel p);
  void set_pixel(Pixel p, Colour colour);
  void draw_glyph(const PlacedGlyph& placed);

  LabelGlyphs glyphs_;
  std::vector<unsigned char> rgb_;  // row after row from the top, red, green, blue
};

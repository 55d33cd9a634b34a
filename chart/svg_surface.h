// The drawing surface as a vector picture: what is drawn becomes the elements of an SVG
// document, on the same pixels as the raster's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chart/grid_surface.h"

class XmlWriter;

/// A Surface that records each Line, Circle and Print, in order, as an SVG element on the
/// raster's pixel grid: every point stands at the centre of the pixel the raster sets for it,
/// and a text's top-left at the raster's, so that the picture rendered at the raster's size
/// matches the raster's and scales up crisply.
class SvgSurface : public GridSurface {
 public:
  explicit SvgSurface(float twips_per_pixel = 15.0F) : GridSurface(twips_per_pixel) {}

  /// A vector drawing has no bitmap: always false, with the reason in `*err`.
  bool SavePicture(FileSystem& files, const std::string& path, std::string* err) override;

  /// Puts what is drawn from now on, up to `EndGroup`, in a group of the class `css_class`, so
  /// that a reader of the document can tell the curves apart.
  void Group(const char* css_class);
  void EndGroup();

  /// A closed area through the logical points `outline`, filled and outlined in `colour`.
  void Area(const std::vector<std::pair<float, float>>& outline, Colour colour);

  /// The drawing so far as a standalone SVG document of the raster's size, black beneath,
  /// with `title` and `description` as its title and description. Refers to no other file.
  std::string Document(const std::string& title, const std::string& description) const;

 private:
  void DrawText(Pixel top_left, const std::string& text) override;
  void DrawLine(Pixel from, Pixel to, Colour colour) override;
  void DrawDot(Pixel centre, int radius, Colour outline, std::optional<Colour> fill) override;
  void Clear() override {
    drawing_.clear();
    outlines_.clear();
  }

  struct LineElement {
    Pixel from;
    Pixel to;
    Colour colour;
  };
  struct CircleElement {
    Pixel centre;
    int radius;
    Colour outline;
    std::optional<Colour> fill;
  };
  struct TextElement {
    Pixel top_left;
    std::string text;
  };
  struct AreaElement {
    std::size_t outline;  // its entry in outlines_
    Colour colour;
  };
  struct GroupStart {
    const char* css_class;
  };
  struct GroupEnd {};
  using Element =
      std::variant<LineElement, CircleElement, TextElement, AreaElement, GroupStart, GroupEnd>;

  static void write(XmlWriter& xml, const LineElement& line);
  static void write(XmlWriter& xml, const CircleElement& circle);
  static void write(XmlWriter& xml, const TextElement& text);
  void write(XmlWriter& xml, const AreaElement& area) const;
  static void write(XmlWriter& xml, const GroupStart& group);
  static void write(XmlWriter& xml, const GroupEnd& group);

  std::vector<Element> drawing_;
  std::vector<std::vector<Pixel>> outlines_;
};

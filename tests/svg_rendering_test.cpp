// The vector chart read by outside tools: an XML checker accepts it, and a renderer draws
// it where the raster chart has its pixels.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/geometria.h"
#include "chart/raster_surface.h"
#include "chart/svg_surface.h"
#include "tests/support/needed_program.h"
#include "testsupport/day_builder.h"
#include "testsupport/png_reader.h"
#include "testsupport/temp_dir.h"

namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(255, 0, 0);

void draw_scaled_chart(Surface& surface, const DayData& dati) {
  impostazioni_dimensioni_e_scala_del_form(surface);
  draw_chart(surface, dati);
}

// Runs `command`, returning its exit status.
int run(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(SvgSurface, AChartWithMarkupInItsTitleIsADocumentThatXmllintAccepts) {
  KURVO_NEEDS_PROGRAM("xmllint");
  SvgSurface surface;
  draw_scaled_chart(surface, quarter_hourly_day());
  const std::string svg =
      surface.Document("M(3000)F2, <Rome & \"Sud\">, 30/06/2026", "Values \x01 from 2.70 to 3.59.");
  TempDir dir;
  write_file(dir / "chart.svg", svg);
  EXPECT_EQ(run("xmllint --noout '" + (dir / "chart.svg") + "'"), 0) << svg;
}

using Pixels = std::vector<Pixel>;

// The pixels of a picture of 286 x 231 that `is` picks.
template <typename Picture, typename Predicate>
Pixels pixels_where(const Picture& picture, Predicate is) {
  Pixels found;
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      if (is(picture(column, row))) found.push_back({column, row});
    }
  }
  return found;
}

// The pixels of `these` with none of `those` within a pixel (of the 3 x 3 around them).
Pixels without_neighbour(const Pixels& these, const Pixels& those) {
  Pixels lonely;
  for (const Pixel& p : these) {
    const bool near = std::any_of(those.begin(), those.end(), [&p](const Pixel& q) {
      return std::abs(p.column - q.column) <= 1 && std::abs(p.row - q.row) <= 1;
    });
    if (!near) lonely.push_back(p);
  }
  return lonely;
}

std::string listed(const Pixels& pixels) {
  std::ostringstream text;
  for (const Pixel& p : pixels) text << " (" << p.column << "," << p.row << ")";
  return text.str();
}

// The renderer smooths edges, blending a colour with what lies beside it, so a rendered pixel
// counts as red when red covers at least half of it and the rest is black, and as white when
// white does, whatever red lies beside it (green and blue equal, at least half).
bool rendered_red(Colour c) { return red_of(c) >= 128 && green_of(c) < 64 && blue_of(c) < 64; }
bool rendered_white(Colour c) {
  return green_of(c) >= 128 && blue_of(c) >= 128 && std::abs(green_of(c) - blue_of(c)) <= 24;
}

struct Box {
  int left = 286, top = 231, right = -1, bottom = -1;
};

// The smallest box around the pixels above `row`.
Box box_above_row(int row, const Pixels& pixels) {
  Box box;
  for (const Pixel& p : pixels) {
    if (p.row >= row) continue;
    box = {std::min(box.left, p.column), std::min(box.top, p.row), std::max(box.right, p.column),
           std::max(box.bottom, p.row)};
  }
  return box;
}

TEST(SvgSurface, RenderedAtTheRastersSizeItsDotsAndLinesFallWithinAPixelOfTheRasters) {
  RasterSurface raster;
  SvgSurface vector;
  draw_scaled_chart(raster, quarter_hourly_day());
  draw_scaled_chart(vector, quarter_hourly_day());
  KURVO_NEEDS_PROGRAM("rsvg-convert");
  TempDir dir;
  write_file(dir / "chart.svg", vector.Document("M(3000)F2, Rome, 30/06/2026", "A day."));
  ASSERT_EQ(run("rsvg-convert --width 286 --height 231 --output '" + (dir / "chart.png") + "' '" +
                (dir / "chart.svg") + "'"),
            0);
  const DecodedPng rendered = read_png(dir / "chart.png");
  ASSERT_EQ(rendered.width, 286);
  ASSERT_EQ(rendered.height, 231);

  const auto raster_at = [&raster](int column, int row) { return raster.PixelAt(column, row); };
  const auto rendered_at = [&rendered](int column, int row) { return rendered.at(column, row); };
  const struct {
    const char* name;
    Colour raster_colour;
    bool (*rendered_as)(Colour);
  } colours[] = {{"red", kRed, rendered_red}, {"white", kWhite, rendered_white}};
  for (const auto& colour : colours) {
    const Pixels in_raster =
        pixels_where(raster_at, [&colour](Colour c) { return c == colour.raster_colour; });
    const Pixels in_rendering = pixels_where(rendered_at, colour.rendered_as);
    EXPECT_GT(in_raster.size(), 300u) << colour.name;
    EXPECT_EQ(listed(without_neighbour(in_raster, in_rendering)), "")
        << colour.name << " in the raster, not rendered";
    EXPECT_EQ(listed(without_neighbour(in_rendering, in_raster)), "")
        << colour.name << " rendered, not in the raster";
  }

  // The date label, alone in the rows above the frame's top label, starts on the same pixel
  // and stands on the same baseline; renderers round the glyphs' advances differently, which
  // adds up to a few pixels at its end.
  const auto light_yellow_ink = [](Colour c) {
    return red_of(c) >= 64 && std::abs(red_of(c) - green_of(c)) <= 16 &&
           blue_of(c) * 4 <= red_of(c) * 3;
  };
  const Box raster_label = box_above_row(16, pixels_where(raster_at, light_yellow_ink));
  const Box rendered_label = box_above_row(16, pixels_where(rendered_at, light_yellow_ink));
  EXPECT_EQ(raster_label.left, 111);
  EXPECT_EQ(raster_label.bottom, 13);
  EXPECT_NEAR(rendered_label.left, raster_label.left, 1);
  EXPECT_NEAR(rendered_label.top, raster_label.top, 1);
  EXPECT_NEAR(rendered_label.bottom, raster_label.bottom, 1);
  EXPECT_NEAR(rendered_label.right, raster_label.right, 4);
}

}  // namespace

/*
 * Checks the geometry that impostazioni_dimensioni_e_scala_del_form sets on a RasterSurface: the
 * raster's size, where chart coordinates fall in pixels, and where a line ends.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "chart/geometria.h"
#include "chart/raster_surface.h"

namespace {

TEST(Geometry, TheRasterIs286By231AtAnyTwipsPerPixel) {
  for (float twips_per_pixel : {15.0F, 12.0F}) {
    RasterSurface surface(kLabelFontFile, twips_per_pixel);
    impostazioni_dimensioni_e_scala_del_form(surface);
    EXPECT_EQ(surface.RasterWidth(), 286) << twips_per_pixel;
    EXPECT_EQ(surface.RasterHeight(), 231) << twips_per_pixel;
  }
}

TEST(Geometry, ChartPointsLandOnTheirPixels) {
  struct Case {
    float x, y;
    int column, row;
  };
  // The cases expect column x + 35 and a row of (475 − y) × 0.852 rounded to the nearest, so y =
  // 250 is row 191.8, drawn at 192.
  const Case cases[] = {
      {0, 250, 35, 192},    // plotting area, bottom left (row 191.8)
      {241, 451, 276, 20},  // frame, top right (row 20.46)
      {240, 450, 275, 21},  // plotting area, top right
      {0, 451, 35, 20},    {241, 250, 276, 192},
      {-35, 475, 0, 0},    {250, 205, 285, 230},  // the last pixel of the raster
      {75, 470, 110, 4},                          // top left of the date label
  };
  RasterSurface surface;
  impostazioni_dimensioni_e_scala_del_form(surface);
  for (const Case& c : cases) {
    // Clearing before each dot keeps an earlier case's pixel from satisfying a later one.
    surface.Cls();
    surface.Circle(c.x, c.y, 0, RGB(255, 0, 0));  // a single pixel
    EXPECT_EQ(surface.PixelAt(c.column, c.row), RGB(255, 0, 0)) << c.x << "," << c.y;
  }
}

TEST(Geometry, TheBottomEdgeEndsOnTheRightEdgesPixel) {
  RasterSurface surface;
  impostazioni_dimensioni_e_scala_del_form(surface);
  surface.Line(0, 250, 242, 250, RGB(255, 255, 0));
  // The line drawn to x = 242 stops at column 276, that of x = 241, and column 34, just before its
  // start, stays black.
  for (int column = 35; column <= 276; ++column) {
    ASSERT_EQ(surface.PixelAt(column, 192), RGB(255, 255, 0)) << column;
  }
  EXPECT_EQ(surface.PixelAt(277, 192), RGB(0, 0, 0));
  EXPECT_EQ(surface.PixelAt(34, 192), RGB(0, 0, 0));
}

}  // namespace

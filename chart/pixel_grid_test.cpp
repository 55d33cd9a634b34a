#include "chart/pixel_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Halves go up, on both sides of zero; wild positions, which a corrupt value can give, are
// held far off the raster instead of overflowing an int.
TEST(NearestPixel, RoundsHalvesUpAndHoldsWildPositionsFarOff) {
  const struct {
    double position;
    int pixel;
  } cases[] = {
      {2.49, 2},
      {2.5, 3},
      {-2.5, -2},
      {-2.51, -3},
      {191.8, 192},
      {1e12, 100000},
      {-1e300, -100000},
      {std::numeric_limits<double>::infinity(), 100000},
      {-std::numeric_limits<double>::infinity(), -100000},
      {std::nan(""), 100000},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_pixel(c.position), c.pixel) << c.position;
}

TEST(PixelGrid, MapsTheScaleOntoTheRasterLeftByTheBorders) {
  PixelGrid grid;
  EXPECT_EQ(grid.Width(), 286);
  EXPECT_EQ(grid.Height(), 231);
  EXPECT_EQ(grid.to_pixel(285, 230).column, 285);  // unscaled: one unit a pixel
  grid.OuterWidth(300);
  grid.OuterHeight(125);
  EXPECT_EQ(grid.Width(), 294);
  EXPECT_EQ(grid.Height(), 100);
  // y grows upward: the top of the scale is row 0.
  grid.Scale(0, 100, 147, 0);
  const Pixel top_left = grid.to_pixel(0, 100);
  const Pixel middle = grid.to_pixel(73.5F, 50);
  EXPECT_EQ(top_left.column, 0);
  EXPECT_EQ(top_left.row, 0);
  EXPECT_EQ(middle.column, 147);
  EXPECT_EQ(middle.row, 50);
  EXPECT_EQ(grid.pixels_across(-2), 4);  // two units of x, whichever their sign
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "chart/disegno_dello_stage.h"
#include "chart/geometria.h"
#include "chart/pixel_grid.h"
#include "chart/raster_surface.h"
#include "testsupport/recording_surface.h"

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kGray = RGB(100, 100, 100);

// The frame drawn on the real surface under the chart's scale, and where a point of the
// chart's units lands on it.
class DrawnFrame : public ::testing::Test {
 protected:
  DrawnFrame() {
    impostazioni_dimensioni_e_scala_del_form(raster);
    disegno_dello_stage(raster);
  }
  Colour at(float x, float y) const {
    const Pixel p = grid.to_pixel(x, y);
    return raster.PixelAt(p.column, p.row);
  }

  RasterSurface raster;
  PixelGrid grid = scaled_grid();

 private:
  static PixelGrid scaled_grid() {
    PixelGrid grid;
    grid.Scale(-35, 475, 251, 204);
    return grid;
  }
};

// The edges close at every corner; the grid lines cross the plot, end on the edges without
// overdrawing them, and stop short of the top edge.
TEST_F(DrawnFrame, EdgesAreYellowAndClosedAndTheGridGrayInsideThem) {
  const struct {
    float x, y;
    Colour colour;
    const char* where;
  } cases[] = {
      {0, 250, kYellow, "bottom left corner"},
      {241, 250, kYellow, "bottom right corner"},
      {0, 451, kYellow, "top left corner"},
      {241, 451, kYellow, "top right corner"},
      {120, 250, kYellow, "bottom edge"},
      {120, 451, kYellow, "top edge"},
      {0, 350, kYellow, "left edge"},
      {241, 350, kYellow, "right edge"},
      {50, 250, kYellow, "5 h line's foot"},
      {200, 250, kYellow, "20 h line's foot"},
      {241, 300, kYellow, "3.0 line's end"},
      {0, 400, kYellow, "4.0 line's start"},
      {50, 320, kGray, "5 h line"},
      {100, 320, kGray, "10 h line"},
      {150, 320, kGray, "15 h line"},
      {200, 449, kGray, "20 h line's top"},
      {120, 300, kGray, "3.0 line"},
      {120, 350, kGray, "3.5 line"},
      {120, 400, kGray, "4.0 line"},
      {1, 350, kGray, "3.5 line's start"},
      {25, 320, kBlack, "plot between lines"},
      {50, 450, kBlack, "under the top edge"},
      {242.5F, 350, kBlack, "right of the frame"},
      {120, 275, kBlack, "plot under 3.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at(c.x, c.y), c.colour) << c.where;
  }
  EXPECT_EQ(raster.font_failure(), "");
}

// Text ink is light yellow shaded toward black: red and green equal, blue about half of them.
bool is_text_ink(Colour c) {
  return c != kBlack && red_of(c) == green_of(c) && std::abs(2 * blue_of(c) - red_of(c)) <= 2;
}

// Each label is inked from the point it is printed at, as wide as its text, and no text ink
// lies anywhere else.
TEST_F(DrawnFrame, EachLabelIsInkedWhereItIsPrintedAndNowhereElse) {
  const struct {
    float x, y;
    std::string text;
  } labels[] = {{46, 248, "5"},         {93, 248, "10"},   {143, 248, "15"},  {193, 248, "20"},
                {100, 230, "Time(UT)"}, {-18, 255, "2.5"}, {-18, 305, "3.0"}, {-18, 355, "3.5"},
                {-18, 405, "4.0"},      {-18, 455, "4.5"}, {-22, 438, "M"},   {-31, 425, "factor"}};
  std::vector<bool> covered(286 * 231, false);
  for (const auto& label : labels) {
    const Pixel top_left = grid.to_pixel(label.x, label.y);
    const int right = top_left.column + 7 * static_cast<int>(label.text.size()) + 2;
    int first_column = 286, last_column = -1;
    for (int row = std::max(top_left.row, 0); row <= top_left.row + 13 && row < 231; ++row) {
      for (int column = std::max(top_left.column, 0); column <= right && column < 286; ++column) {
        covered[row * 286 + column] = true;
        if (!is_text_ink(raster.PixelAt(column, row))) continue;
        first_column = std::min(first_column, column);
        last_column = std::max(last_column, column);
      }
    }
    EXPECT_LE(first_column, top_left.column + 2) << label.text;
    EXPECT_GE(last_column, top_left.column + 3 * static_cast<int>(label.text.size())) << label.text;
  }
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      if (covered[row * 286 + column]) continue;
      EXPECT_FALSE(is_text_ink(raster.PixelAt(column, row))) << column << "," << row;
    }
  }
}

// The pixels a set of drawing operations inks on the real surface: its bounding box.
struct Box {
  int left = 1000, top = 1000, right = -1, bottom = -1;
  bool touches(const Box& other) const {  // overlaps or lies next to it
    return left <= other.right + 1 && other.left <= right + 1 && top <= other.bottom + 1 &&
           other.top <= bottom + 1;
  }
};

std::vector<Box> inked_boxes(const std::vector<std::string>& operations, bool labels) {
  std::vector<Box> boxes;
  float x = 0, y = 0;
  for (const std::string& operation : operations) {
    std::istringstream words(operation);
    std::string kind;
    words >> kind;
    if (kind == "CurrentX") words >> x;
    if (kind == "CurrentY") words >> y;
    const bool label = kind == "Print";
    if (!(label ? labels : kind == "Line" && !labels)) continue;
    RasterSurface raster;
    raster.Scale(-35, 475, 251, 204);
    if (label) {
      raster.CurrentX(x);
      raster.CurrentY(y);
      raster.Print(operation.substr(6));
    } else {
      float x1, y1, x2, y2;
      words >> x1 >> y1 >> x2 >> y2;
      raster.Line(x1, y1, x2, y2, RGB(255, 255, 0));
    }
    Box box;
    for (int row = 0; row < 231; ++row) {
      for (int column = 0; column < 286; ++column) {
        if (raster.PixelAt(column, row) == RGB(0, 0, 0)) continue;
        box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column),
               std::max(box.bottom, row)};
      }
    }
    boxes.push_back(box);
  }
  return boxes;
}

TEST(Frame, NoLabelTouchesTheFrameTheGridOrAnotherLabel) {
  RecordingSurface surface;
  disegno_dello_stage(surface);
  const std::vector<Box> labels = inked_boxes(surface.operations, true);
  const std::vector<Box> lines = inked_boxes(surface.operations, false);
  ASSERT_EQ(labels.size(), 12u);
  ASSERT_EQ(lines.size(), 11u);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    for (const Box& line : lines) EXPECT_FALSE(labels[k].touches(line)) << "label " << k;
    for (std::size_t other = k + 1; other < labels.size(); ++other) {
      EXPECT_FALSE(labels[k].touches(labels[other])) << "labels " << k << ", " << other;
    }
  }
  // "factor", the widest label on the left, ends short of the left edge at column 35.
  EXPECT_LE(labels.back().right, 33);
}

}  // namespace

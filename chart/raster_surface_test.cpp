#include "chart/raster_surface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/geometria.h"
#include "output/gif_converter.h"
#include "output/salva_figura.h"
#include "platform/file_system.h"
#include "testsupport/day_builder.h"
#include "testsupport/gif_reader.h"
#include "testsupport/memory_file_system.h"
#include "testsupport/temp_dir.h"

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kLightYellow = RGB(255, 255, 128);

// One logical unit per pixel, y growing downward: logical points are pixel positions.
class PixelSurface : public ::testing::Test {
 protected:
  PixelSurface() { surface.Scale(0, 0, 286, 231); }

  std::vector<std::pair<int, int>> pixels_of(Colour colour) const {
    std::vector<std::pair<int, int>> found;
    for (int row = 0; row < surface.RasterHeight(); ++row) {
      for (int column = 0; column < surface.RasterWidth(); ++column) {
        if (surface.PixelAt(column, row) == colour) found.emplace_back(column, row);
      }
    }
    return found;
  }

  RasterSurface surface;
};

TEST_F(PixelSurface, StartsAsABlackRasterOf286By231) {
  EXPECT_EQ(surface.RasterWidth(), 286);
  EXPECT_EQ(surface.RasterHeight(), 231);
  EXPECT_EQ(pixels_of(kBlack).size(), 286u * 231u);
}

TEST_F(PixelSurface, LineSetsEveryPixelButTheEndPointsOwn) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
      {14, 10, 10, 10, {{11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {5, 20, 5, 17, {{5, 18}, {5, 19}, {5, 20}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {7, 7, 7, 7, {}},
  };
  for (const Case& c : cases) {
    surface.Cls();
    surface.Line(c.x1, c.y1, c.x2, c.y2, kRed);
    EXPECT_EQ(pixels_of(kRed), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(PixelSurface, DotOfRadiusTwoIsTheFiveByFiveSquareWithoutCorners) {
  surface.FillStyle(0);
  surface.FillColor(kRed);
  surface.Circle(50, 40, 2, kRed);
  const auto dot = pixels_of(kRed);
  EXPECT_EQ(dot.size(), 21u);
  for (const auto& [column, row] : dot) {
    EXPECT_LE(std::abs(column - 50), 2);
    EXPECT_LE(std::abs(row - 40), 2);
    EXPECT_FALSE(std::abs(column - 50) == 2 && std::abs(row - 40) == 2) << column << "," << row;
  }
}

TEST_F(PixelSurface, CircleIsOutlinedInItsColourAndFilledOnlyUnderSolidStyle) {
  surface.Circle(50, 40, 2, kRed);  // the start style leaves circles hollow
  EXPECT_EQ(pixels_of(kRed).size(), 12u);
  EXPECT_EQ(surface.PixelAt(50, 40), kBlack);

  surface.FillStyle(0);
  surface.FillColor(kWhite);
  surface.Circle(80, 40, 2, kRed);
  EXPECT_EQ(pixels_of(kRed).size(), 24u);
  EXPECT_EQ(pixels_of(kWhite).size(), 9u);
  EXPECT_EQ(surface.PixelAt(80, 40), kWhite);
}

TEST_F(PixelSurface, DrawingOffTheRasterIsClipped) {
  surface.Line(-100, -100, 400, 400, kRed);
  surface.FillStyle(0);
  surface.FillColor(kRed);
  surface.Circle(285, 0, 2, kRed);
  surface.Circle(1000, -1000, 2, kRed);
  EXPECT_EQ(surface.PixelAt(0, 0), kRed);
  EXPECT_EQ(surface.PixelAt(230, 230), kRed);
  EXPECT_EQ(surface.PixelAt(284, 2), kRed);  // the part of the corner dot on the raster
}

TEST_F(PixelSurface, ClsRestoresTheBackgroundAndKeepsScaleAndFill) {
  surface.Scale(-35, 475, 251, 204);
  surface.FillStyle(0);
  surface.FillColor(kWhite);
  surface.Circle(0, 250, 2, kRed);
  surface.Line(0, 300, 100, 300, kRed);
  surface.Cls();
  EXPECT_EQ(pixels_of(kBlack).size(), 286u * 231u);

  surface.Circle(0, 250, 2, kRed);
  EXPECT_EQ(surface.PixelAt(35, 192), kWhite);  // same place, still filled
}

// Text pixels are light yellow or its antialiasing blends with the black beneath: equal red
// and green, blue about half of them.
bool is_text_ink(Colour c) {
  return red_of(c) == green_of(c) && std::abs(2 * blue_of(c) - red_of(c)) <= 2;
}

TEST_F(PixelSurface, PrintPutsTheTextCellsTopLeftAtTheCurrentPoint) {
  surface.CurrentX(110);
  surface.CurrentY(4);
  surface.Print("Date: 14/07/2009");
  int inked = 0, first_column = 286, first_row = 231, last_column = 0, last_row = 0;
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      const Colour c = surface.PixelAt(column, row);
      if (c == kBlack) continue;
      ASSERT_TRUE(is_text_ink(c)) << column << "," << row;
      ++inked;
      first_column = std::min(first_column, column);
      first_row = std::min(first_row, row);
      last_column = std::max(last_column, column);
      last_row = std::max(last_row, row);
    }
  }
  EXPECT_FALSE(pixels_of(kLightYellow).empty());
  EXPECT_GT(inked, 100);
  // The capital D starts at the cell's left edge and a pixel or two below its top (the
  // ascent of an 8-point face at 96 dpi is 10 pixels); the line is about 80 pixels long.
  EXPECT_GE(first_column, 110);
  EXPECT_LE(first_column, 112);
  EXPECT_GE(first_row, 4);
  EXPECT_LE(first_row, 7);
  EXPECT_LE(last_row, 4 + 12);
  EXPECT_GT(last_column, 110 + 60);
  EXPECT_LT(last_column, 110 + 100);
  EXPECT_EQ(surface.font_failure(), "");
}

// The label font is the packaged file wherever it is installed; only without it is
// Fontconfig asked, with the configuration of the moment, so that a configuration file of
// the test's own decides what it finds.
std::string label_font_file_with(const std::string& configuration) {
  setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
  std::string file = label_font_file("/nonexistent/LiberationSans-Regular.ttf");
  unsetenv("FONTCONFIG_FILE");
  return file;
}

// Writes the configuration `name` in `folder`, which knows only the fonts in `fonts`.
std::string fontconfig_knowing(const TempDir& folder, const std::string& name,
                               const std::string& fonts) {
  folder.write(name, "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts + "</dir><cachedir>" +
                         folder.path() + "/cache</cachedir></fontconfig>\n");
  return folder / name;
}

TEST(RasterSurfaceFont, ThePackagedFileIsTakenWhereItIsAndFontconfigAskedOnlyWithoutIt) {
  EXPECT_EQ(RasterSurface::LabelFontFile(), kLabelFontFile);
  TempDir folder;
  setenv("FONTCONFIG_FILE", fontconfig_knowing(folder, "none.conf", folder / "none").c_str(), 1);
  EXPECT_EQ(label_font_file(kLabelFontFile), kLabelFontFile);
  unsetenv("FONTCONFIG_FILE");

  folder.make_folder("own");
  std::filesystem::copy_file(kLabelFontFile, folder / "own/Labels.ttf");
  EXPECT_EQ(label_font_file_with(fontconfig_knowing(folder, "own.conf", folder / "own")),
            folder / "own/Labels.ttf");
  // Without the family, what Fontconfig puts in its place: labels of other metrics.
  EXPECT_TRUE(label_font_file_with(
                  fontconfig_knowing(folder, "dejavu.conf", "/usr/share/fonts/truetype/dejavu"))
                  .starts_with("/usr/share/fonts/truetype/dejavu/"));
  EXPECT_EQ(label_font_file_with(fontconfig_knowing(folder, "nothing.conf", folder / "nothing")),
            "/nonexistent/LiberationSans-Regular.ttf");
}

TEST(RasterSurfaceFont, AMissingFontLeavesTheLabelsOutAndSaysWhy) {
  RasterSurface surface("/nonexistent/font.ttf");
  EXPECT_EQ(surface.font_failure(), "cannot open font /nonexistent/font.ttf");
  surface.Scale(0, 0, 286, 231);
  surface.CurrentX(10);
  surface.CurrentY(10);
  surface.Print("factor");
  surface.Line(0, 100, 50, 100, kRed);
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      EXPECT_EQ(surface.PixelAt(column, row), row == 100 && column < 50 ? kRed : kBlack);
    }
  }
}

// The chart of a day with a few measurements, drawn as a run draws it.
DayData day_with(const std::string& date, float first_value) {
  DayData day = sample_day();
  day.data_grafico = date;
  day.measurements = {value_at(0, 10, first_value), value_at(6, 30, 310), value_at(20, 0, 290)};
  return day;
}

// The chart's bitmap as SavePicture writes it.
std::string bitmap_of(RasterSurface& surface, const DayData& day) {
  draw_chart(surface, day);
  MemoryFileSystem files;
  std::string err;
  EXPECT_TRUE(surface.SavePicture(files, "grafico1.bmp", &err)) << err;
  surface.Cls();
  return files.files.at("grafico1.bmp");
}

class RasterSurfaceCharts : public ::testing::Test {
 protected:
  RasterSurface surface;
};

// The glyphs kept from one chart's labels draw the next chart's as a fresh surface would.
TEST_F(RasterSurfaceCharts, AChartIsTheSameBytesFirstOrAfterOtherCharts) {
  impostazioni_dimensioni_e_scala_del_form(surface);
  const DayData days[] = {day_with("28/06/2026", 280), day_with("29/06/2026", 440),
                          day_with("30/06/2026", 350), day_with("28/06/2026", 280)};
  for (const DayData& day : days) {
    const std::string bitmap = bitmap_of(surface, day);
    RasterSurface fresh;
    impostazioni_dimensioni_e_scala_del_form(fresh);
    // A 24-bit Windows bitmap of the raster: 54 bytes of headers, rows of 860 bytes.
    ASSERT_EQ(bitmap.size(), 54u + 860u * 231u);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    EXPECT_EQ(bitmap, bitmap_of(fresh, day)) << day.data_grafico;
  }
  EXPECT_EQ(surface.font_failure(), "");
}

TEST_F(RasterSurfaceCharts, ChartsOfTwoDatesDifferOnlyInTheDatesPixels) {
  impostazioni_dimensioni_e_scala_del_form(surface);
  const auto raster = [this](const std::string& date) {
    draw_chart(surface, day_with(date, 280));
    std::vector<Colour> pixels;
    for (int row = 0; row < 231; ++row) {
      for (int column = 0; column < 286; ++column) pixels.push_back(surface.PixelAt(column, row));
    }
    surface.Cls();
    return pixels;
  };
  const std::vector<Colour> first = raster("01/07/2026");
  const std::vector<Colour> second = raster("09/08/2027");
  int differing = 0;
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      if (first[row * 286 + column] == second[row * 286 + column]) continue;
      ++differing;
      // The date label's cell: "Date: " starts at column 110 and row 4, 13 rows high.
      EXPECT_TRUE(row >= 4 && row < 17 && column >= 140 && column < 200) << column << "," << row;
    }
  }
  EXPECT_GT(differing, 20);
}

// Where a chart's labels land: each text cell's top-left pixel, placed as on the raster.
class LabelCells : public GridSurface {
 public:
  struct Cell {
    Pixel top_left;
    std::string text;
  };

  LabelCells() : GridSurface(15.0F) {}
  bool SavePicture(FileSystem&, const std::string&, std::string*) override { return true; }

  std::vector<Cell> cells;

 private:
  void DrawText(Pixel top_left, const std::string& text) override {
    cells.push_back({top_left, text});
  }
  void DrawLine(Pixel, Pixel, Colour) override {}
  void DrawDot(Pixel, int, Colour, std::optional<Colour>) override {}
  void Clear() override {}
};

// A label's box: its text cell, 13 rows from the top-left pixel, and at most 9 columns a
// character, with a column to spare on the left for a glyph's overhang.
bool in_box(const LabelCells::Cell& cell, int column, int row) {
  const int width = 9 * static_cast<int>(cell.text.size());
  return row >= cell.top_left.row && row < cell.top_left.row + 13 &&
         column >= cell.top_left.column - 1 && column < cell.top_left.column + width;
}

// Pixels of one label's box that may differ from the earlier rendering.
constexpr int kLabelEdgePixels = 8;

// The charts as the earlier surface drew them (chart/testdata/, GIFs of its own encoder):
// every pixel outside the labels' boxes is the same colour, and inside each box at most a few
// antialiased edge pixels differ.
TEST_F(RasterSurfaceCharts, ChartsAreTheEarlierPicturesButForLabelsEdges) {
  const std::pair<DayData, std::string> charts[] = {
      {day_with("28/06/2026", 280), "chart-28-06-2026.gif"},
      {day_with("09/08/2027", 440), "chart-09-08-2027.gif"},
  };
  impostazioni_dimensioni_e_scala_del_form(surface);
  TempDir folder;
  PosixFileSystem files;
  GifConverter converter;
  for (const auto& [day, name] : charts) {
    draw_chart(surface, day);
    const ExportReport report =
        salva_figura(surface, converter, files, {folder / "chart.bmp", "", folder / "chart.gif"});
    ASSERT_TRUE(report.unwritten.empty()) << name;
    surface.Cls();
    LabelCells labels;
    impostazioni_dimensioni_e_scala_del_form(labels);
    draw_chart(labels, day);
    ASSERT_GE(labels.cells.size(), 10u);

    const DecodedGif now = read_gif(folder / "chart.gif");
    const DecodedGif before = read_gif(std::string(KURVO_TESTDATA) + "/" + name);
    ASSERT_EQ(now.width, 286);
    ASSERT_EQ(now.height, 231);
    ASSERT_EQ(before.width, 286);
    ASSERT_EQ(before.height, 231);
    std::vector<int> differing_in(labels.cells.size(), 0);
    for (int row = 0; row < 231; ++row) {
      for (int column = 0; column < 286; ++column) {
        if (now.at(column, row) == before.at(column, row)) continue;
        bool boxed = false;
        for (std::size_t k = 0; k < labels.cells.size(); ++k) {
          if (in_box(labels.cells[k], column, row)) {
            ++differing_in[k];
            boxed = true;
          }
        }
        EXPECT_TRUE(boxed) << name << ": pixel " << column << "," << row << " outside the labels";
      }
    }
    for (std::size_t k = 0; k < labels.cells.size(); ++k) {
      EXPECT_LE(differing_in[k], kLabelEdgePixels) << name << ": " << labels.cells[k].text;
    }
  }
  EXPECT_EQ(surface.font_failure(), "");
}

}  // namespace

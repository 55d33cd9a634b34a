/*
 * Checks that SvgSurface turns drawing calls into SVG elements at the same pixels the raster would
 * set. Each test sets the chart's scale with impostazioni_dimensioni_e_scala_del_form, draws
 * through the Surface calls, and reads the document back as a flat list of element strings. Cls
 * must empty the drawing, SavePicture must refuse, and the title and description must be escaped
 * so that the document stands alone.
 */
#include "chart/svg_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/geometria.h"
#include "testsupport/day_builder.h"
#include "testsupport/memory_file_system.h"
#include "testsupport/xml_tree.h"

namespace {

using Names = std::vector<std::string>;

constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(255, 0, 0);

Names elements(const std::string& svg) { return elements_of(svg); }

// Scale first, then draw, in the order a run uses.
void draw_scaled_chart(Surface& surface, const DayData& dati) {
  impostazioni_dimensioni_e_scala_del_form(surface);
  draw_chart(surface, dati);
}

TEST(SvgSurface, WritesEachDrawingOperationInOrderOnTheRastersPixelCentres) {
  SvgSurface surface;
  impostazioni_dimensioni_e_scala_del_form(surface);
  // Under the chart's scale, logical x 0 is pixel column 35 and y 250 is row 192, so this line
  // runs from centre 35.5 to 277.5 on row 192.5.
  surface.Line(0, 250, 242, 250, kYellow);
  surface.Line(10, 300, 10.4F, 300, kYellow);  // ends on its start pixel: nothing to draw
  surface.FillStyle(0);
  surface.FillColor(kWhite);
  surface.Circle(0, 312, 2, kWhite);
  // Style 1 leaves the next circle hollow, written with fill=none; logical -35,475 is the scale's
  // corner, pixel 0,0.
  surface.FillStyle(1);
  surface.Circle(-35, 475, 2, kRed);
  // Logical 75,470 is pixel 110,4; the text's y is that row plus the 10-pixel ascent, which gives
  // 14.
  surface.CurrentX(75);
  surface.CurrentY(470);
  surface.Print("Date: 30/06/2026");

  EXPECT_EQ(elements(surface.Document("M(3000)F2, Rome, 30/06/2026", "One sentence.")),
            (Names{
                "svg width=286 height=231 viewBox=0 0 286 231",
                "title : M(3000)F2, Rome, 30/06/2026",
                "desc : One sentence.",
                "rect width=100% height=100% fill=#000000",
                "g stroke-width=1 stroke-linecap=square font-family='Liberation Sans', Arimo, "
                "Arial, Helvetica, sans-serif font-size=10.67",
                "line x1=35.5 y1=192.5 x2=277.5 y2=192.5 stroke=#ffff00",
                "circle cx=35.5 cy=139.5 r=2 stroke=#ffffff fill=#ffffff",
                "circle cx=0.5 cy=0.5 r=2 stroke=#ff0000 fill=none",
                "text x=110 y=14 fill=#ffff80 : Date: 30/06/2026",
            }));
}

TEST(SvgSurface, ClsStartsAnEmptyDrawingAndSavesNoBitmap) {
  SvgSurface surface;
  draw_scaled_chart(surface, quarter_hourly_day());
  surface.Cls();
  EXPECT_EQ(elements(surface.Document("t", "d")).size(), 5u);  // svg, title, desc, rect, g

  MemoryFileSystem files;
  std::string err;
  EXPECT_FALSE(surface.SavePicture(files, "/station/fc/grafico1.bmp", &err));
  EXPECT_EQ(err, "a vector drawing has no bitmap");
  EXPECT_TRUE(files.files.empty());
}

TEST(SvgSurface, AChartIsAStandaloneDocumentWithItsTitleAndNothingToFetchOrRun) {
  SvgSurface surface;
  draw_scaled_chart(surface, quarter_hourly_day());
  // Markup characters must come back as the same text, and the control byte as the Unicode
  // replacement character.
  const std::string svg =
      surface.Document("M(3000)F2, <Rome & \"Sud\">, 30/06/2026", "Values \x01 from 2.70 to 3.59.");

  const Names found = elements(svg);
  EXPECT_EQ(found[1], "title : M(3000)F2, <Rome & \"Sud\">, 30/06/2026");
  EXPECT_EQ(found[2], "desc : Values \xEF\xBF\xBD from 2.70 to 3.59.");
  // No element may refer to another file or start a script.
  for (const std::string& element : found) {
    EXPECT_EQ(element.find("href"), std::string::npos) << element;
    EXPECT_EQ(element.find("url("), std::string::npos) << element;
    EXPECT_NE(element.rfind("script", 0), 0u) << element;
  }
  const auto count = [&found](const std::string& start) {
    return std::count_if(found.begin(), found.end(),
                         [&start](const std::string& e) { return e.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(count("text "), 13);  // hours, values, the axis titles and the date
  EXPECT_EQ(count("circle "), 24 + 79);
}

}  // namespace

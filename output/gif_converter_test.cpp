#include "output/gif_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/raster_surface.h"
#include "platform/file_system.h"
#include "testsupport/gif_reader.h"
#include "testsupport/temp_dir.h"

namespace {

class GifConversion : public ::testing::Test {
 protected:
  GifConversion() { surface.Scale(0, 0, 286, 231); }

  // `colours` colours in all: the black background and a pixel of each other one.
  void draw_colours(int colours) {
    for (int k = 1; k < colours; ++k) {
      const int column = k % 256;
      const int row = k / 256;
      surface.Line(column, row, column + 1, row, RGB(k % 256, row * 40, 77));
    }
  }

  bool convert(std::string* err) {
    if (!surface.SavePicture(files, folder / "chart.bmp", err)) return false;
    return converter.carica_bitmap(files, folder / "chart.bmp", err) &&
           converter.salva_gif(files, folder / "chart.gif", err);
  }

  TempDir folder;
  RasterSurface surface;
  GifConverter converter;
  PosixFileSystem files;
};

// A GIF holds at most 256 colours: a picture of 256 comes back pixel for pixel, one more is
// refused rather than written with a colour changed.
TEST_F(GifConversion, TwoHundredFiftySixColoursComeBackExactlyAndOneMoreIsRefused) {
  draw_colours(256);
  std::string err;
  ASSERT_TRUE(convert(&err)) << err;
  const DecodedGif gif = read_gif(folder / "chart.gif");
  ASSERT_EQ(gif.width, 286);
  ASSERT_EQ(gif.height, 231);
  for (int row = 0; row < 231; ++row) {
    for (int column = 0; column < 286; ++column) {
      ASSERT_EQ(gif.at(column, row), surface.PixelAt(column, row)) << column << "," << row;
    }
  }

  converter.rilascia_immagine();
  draw_colours(257);
  EXPECT_FALSE(convert(&err));
  EXPECT_EQ(err, "the picture has more than 256 colours");
}

// The temporary bitmap is the program's own: anything else found in its place is refused
// before a decoder reads it, a bitmap cut short and a picture in another format included.
TEST_F(GifConversion, OnlyAWindowsBitmapIsLoaded) {
  std::string err;
  ASSERT_TRUE(surface.SavePicture(files, folder / "chart.bmp", &err)) << err;
  const std::string bitmap = folder.read("chart.bmp");
  ASSERT_EQ(bitmap.substr(0, 2), "BM");
  const std::string not_bitmaps[] = {"", "BM", bitmap.substr(0, 60), "GIF89a" + bitmap.substr(6),
                                     folder.read("chart.bmp").replace(0, 2, "\x89P")};
  for (const std::string& content : not_bitmaps) {
    folder.write("other.bmp", content);
    EXPECT_FALSE(converter.carica_bitmap(files, folder / "other.bmp", &err)) << content.size();
    EXPECT_EQ(err, "not a readable bitmap");
  }
  EXPECT_FALSE(converter.salva_gif(files, folder / "chart.gif", &err));
  EXPECT_EQ(err, "no picture loaded");
}

}  // namespace

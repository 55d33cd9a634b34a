// The image converter: a 24-bit bitmap in, GIF out, every colour kept exactly.
#pragma once

#include <string>
#include <vector>

#include "output/converter.h"

/// A Converter that reads bitmaps with the image reader and writes GIFs with the GIF
/// encoder. The GIF's palette holds the bitmap's colours in the order the rows first show
/// them, so a picture is the same bytes wherever and whenever it is converted.
class GifConverter : public Converter {
 public:
  bool carica_bitmap(FileSystem& files, const std::string& path, std::string* err) override;
  bool salva_gif(FileSystem& files, const std::string& path, std::string* err) override;
  void rilascia_immagine() override;

 private:
  bool encode(std::string* err);

  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> rgb_;  // the loaded picture, row after row from the top
  std::string gif_;                 // the picture encoded as GIF, once saved
};

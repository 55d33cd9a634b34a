// The image converter: a 24-bit bitmap in, GIF out, every colour kept exactly.
#include "output/gif_converter.h"

#include <gif_lib.h>
#include <stb_image.h>

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "output/output_files.h"

namespace {

// Far above the 194 KiB of a chart's bitmap; a larger file is no bitmap this program wrote.
constexpr std::size_t kLargestBitmap = 16 << 20;
constexpr int kChannels = 3;
constexpr std::size_t kLargestPalette = 256;

struct Rgb {
  unsigned char red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// The picture's colours in the order of their first pixel, and each pixel's index among them;
// false when the picture holds more colours than a GIF can.
bool index_colours(const std::vector<unsigned char>& rgb, std::vector<Rgb>* palette,
                   std::vector<GifPixelType>* indices) {
  indices->resize(rgb.size() / kChannels);
  Rgb previous{};
  std::size_t index = 0;
  for (std::size_t pixel = 0; pixel < indices->size(); ++pixel) {
    const unsigned char* bytes = &rgb[pixel * kChannels];
    const Rgb colour{bytes[0], bytes[1], bytes[2]};
    if (pixel == 0 || colour != previous) {  // runs of one colour fill most rows
      index = 0;
      while (index < palette->size() && (*palette)[index] != colour) ++index;
      if (index == palette->size()) {
        if (index == kLargestPalette) return false;
        palette->push_back(colour);
      }
      previous = colour;
    }
    (*indices)[pixel] = static_cast<GifPixelType>(index);
  }
  return true;
}

// The smallest GIF colour table, a power of two, that holds `colours`.
int table_bits(std::size_t colours) {
  int bits = 1;
  while ((std::size_t{1} << bits) < colours) ++bits;
  return bits;
}

int append_bytes(GifFileType* gif, const GifByteType* data, int size) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
  return size;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Whether `bytes` are a whole Windows bitmap: its signature, and the file size its header
// gives (four bytes from the third, least significant first) is theirs. The image reader
// would take a bitmap cut short and fill its missing rows with black.
bool whole_bitmap(const std::string& bytes) {
  if (bytes.size() < 6 || !bytes.starts_with("BM")) return false;
  std::size_t declared = 0;
  for (int k = 5; k >= 2; --k) declared = declared << 8 | static_cast<unsigned char>(bytes[k]);
  return declared == bytes.size();
}

}  // namespace

// Only a whole Windows bitmap is taken: the temporary file is the program's own, and anything
// else in its place is refused before any decoder reads it.
bool GifConverter::carica_bitmap(FileSystem& files, const std::string& path, std::string* err) {
  std::string bytes;
  if (!files.ReadFile(path, kLargestBitmap, &bytes, err)) return false;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels =
      whole_bitmap(bytes) ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), &width, &height,
                                                  &channels, kChannels)
                          : nullptr;
  if (pixels == nullptr) {
    *err = "not a readable bitmap";
    return false;
  }
  rilascia_immagine();
  width_ = width;
  height_ = height;
  rgb_.assign(pixels, pixels + static_cast<std::size_t>(width) * height * kChannels);
  stbi_image_free(pixels);
  return true;
}

// The publication and the archive picture are the same picture: it is encoded once, at the
// first save after loading, and the same bytes are written to both.
bool GifConverter::salva_gif(FileSystem& files, const std::string& path, std::string* err) {
  assert(path.ends_with(extension(ChartFileKind::gif)));
  if (rgb_.empty()) {
    *err = "no picture loaded";
    return false;
  }
  if (gif_.empty() && !encode(err)) return false;
  return files.WriteFile(path, gif_.data(), gif_.size(), Durability::kFlushed, err);
}

bool GifConverter::encode(std::string* err) {
  std::vector<Rgb> palette;
  std::vector<GifPixelType> indices;
  if (!index_colours(rgb_, &palette, &indices)) {
    *err = "the picture has more than 256 colours";
    return false;
  }
  const int bits = table_bits(palette.size());
  std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < palette.size(); ++k) {
    colours[k] = {palette[k].red, palette[k].green, palette[k].blue};
  }
  const std::unique_ptr<ColorMapObject, MapDeleter> map(
      GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
  std::string encoded;
  int error = 0;
  GifFileType* gif = EGifOpen(&encoded, append_bytes, &error);
  bool written = gif != nullptr && map != nullptr &&
                 EGifPutScreenDesc(gif, width_, height_, bits, 0, map.get()) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, width_, height_, false, nullptr) == GIF_OK;
  for (int row = 0; written && row < height_; ++row) {
    written = EGifPutLine(gif, &indices[static_cast<std::size_t>(row) * width_], width_) == GIF_OK;
  }
  if (gif != nullptr && EGifCloseFile(gif, &error) != GIF_OK) written = false;
  if (!written) {
    *err = "cannot encode the picture as GIF";
    return false;
  }
  gif_ = std::move(encoded);
  return true;
}

void GifConverter::rilascia_immagine() {
  rgb_.clear();
  gif_.clear();
  width_ = 0;
  height_ = 0;
}

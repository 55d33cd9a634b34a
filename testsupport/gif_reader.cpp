// Decodes GIF files for tests with stb_image, a decoder independent of the one that wrote them.
#include "testsupport/gif_reader.h"

#include <stb_image.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kChannels = 3;

struct PixelsDeleter {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// Only a GIF is taken: the reader knows other formats, and a test that expects a GIF must
// not pass on another.
std::unique_ptr<stbi_uc, PixelsDeleter> decode(const std::string& path, int* width, int* height) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open GIF " + path);
  char signature[6] = {};
  const bool gif = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                   (std::string(signature, 6) == "GIF87a" || std::string(signature, 6) == "GIF89a");
  std::rewind(file);
  int channels = 0;
  stbi_uc* pixels = gif ? stbi_load_from_file(file, width, height, &channels, kChannels) : nullptr;
  std::fclose(file);
  if (pixels == nullptr) throw std::runtime_error("cannot decode GIF " + path);
  return std::unique_ptr<stbi_uc, PixelsDeleter>(pixels);
}

}  // namespace

DecodedGif read_gif(const std::string& path) {
  DecodedGif decoded;
  const auto pixels = decode(path, &decoded.width, &decoded.height);
  const std::size_t count = static_cast<std::size_t>(decoded.width) * decoded.height;
  decoded.pixels.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const stbi_uc* c = pixels.get() + k * kChannels;
    decoded.pixels.push_back(RGB(c[0], c[1], c[2]));
  }
  return decoded;
}

GifSize read_gif_size(const std::string& path) {
  GifSize size;
  decode(path, &size.width, &size.height);
  return size;
}

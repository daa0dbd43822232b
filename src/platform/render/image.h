#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers/math.h"

namespace plummet {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in main memory: rows from the top, with straight alpha.
struct Image {
  Image() = default;
  explicit Image(Int2 size, Pixel fill = {}) : size(size), pixels(size_t(size.x) * size_t(size.y), fill) {}

  // PNG, JPEG or SVG. Throws when the bytes are none of them, or an SVG has no size that can be drawn.
  static Image Decode(std::string_view bytes);
  // An SVG drawn as large as fits `size`, keeping its proportions. Throws when malformed.
  static Image DecodeSvg(std::string_view text, Int2 size);

  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  // Multiplies the colours by their alpha, which is how they filter and blend without dark fringes.
  void Premultiply();

  Pixel& At(Int2 at) { return pixels.at(size_t(at.y) * size_t(size.x) + size_t(at.x)); }
  Pixel At(Int2 at) const { return pixels.at(size_t(at.y) * size_t(size.x) + size_t(at.x)); }

  Int2 size{0};
  std::vector<Pixel> pixels;
};

// The numbers of an attribute of an SVG document's root element; zeros when it is absent.
Vec4 SvgRootNumbers(const std::string& svg, const std::string& attribute);

// While one lives, made on the main thread, other threads may decode SVG pictures. The decoder keeps one
// shared record of the pixel format in which it makes them, counted, and without this one the first thread to
// need it would make it and the last to let go would free it, out of sight of the threads around it.
class SvgDecoding {
 public:
  SvgDecoding();
  SvgDecoding(const SvgDecoding&) = delete;
  ~SvgDecoding();

 private:
  void* format_;
};

}  // namespace plummet

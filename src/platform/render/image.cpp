/*
 * Turns encoded pictures into RGBA pixels and writes them back as PNG. Both decoders wrap the
 * caller's bytes in a stream, let SDL_image read it and pass the surface to ToImage, which brings
 * whatever format came out to RGBA32 and copies it. SVG text given to Decode has its stated size
 * checked first. Failures throw, and the owning pointers free SDL's objects on the way out.
 */
#include "platform/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace plummet {
namespace {

constexpr float kLargestSvg = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL refuses a length of 0
// with null.
Stream Open(std::string_view bytes) {
  Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream) throw std::runtime_error("Not a picture: it is empty");
  return stream;
}

Image ToImage(Surface decoded) {
  // Null passes through, so a failed decoding and a failed conversion meet in the one throw below.
  const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                : nullptr);
  if (!surface) throw std::runtime_error(std::string("Not a picture: ") + SDL_GetError());
  Image image({surface->w, surface->h});
  for (int y = 0; y < surface->h && surface->w > 0; ++y) {
    // Goes row by row because a surface may pad its rows, making the pitch longer than the width
    // times 4.
    const auto* row = static_cast<const char*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
    std::memcpy(static_cast<void*>(&image.At({0, y})), row, size_t(surface->w) * sizeof(Pixel));
  }
  return image;
}

}  // namespace

// Reads up to four numbers from an attribute of the root tag; those not found stay 0, as do all of
// them without the tag or attribute.
Vec4 SvgRootNumbers(const std::string& svg, const std::string& attribute) {
  const size_t root = svg.find("<svg");
  const size_t end = svg.find('>', root);
  size_t at = root;
  do {
    at = root == svg.npos ? root : svg.find(attribute + "=", at + 1);
  } while (at < end && svg[at - 1] > ' ');
  Vec4 numbers(0);
  if (at >= end) return numbers;
  // Skips the name, the equals sign and the quote: for width="64" that is 5 + 2 characters, and
  // reading starts at 64.
  std::istringstream(svg.substr(at + attribute.size() + 2, end - at)) >> numbers.x >> numbers.y >>
      numbers.z >> numbers.w;
  return numbers;
}

Image Image::Decode(std::string_view bytes) {
  // Drawn as large as it says it is, which must be something that can be drawn; the library leaks what it
  // read of one that cannot.
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first != bytes.npos && bytes[first] == '<') {
    const std::string svg(bytes);
    const Vec2 size{SvgRootNumbers(svg, "width").x, SvgRootNumbers(svg, "height").x};
    // A missing width or height reads as 0 and is refused here. Written as a negation, the test
    // refuses NaN too.
    if (!(size.x >= 1 && size.y >= 1 && std::max(size.x, size.y) <= kLargestSvg))
      throw std::runtime_error(
          fmt::format("Not a picture: an SVG needs a width and a height from 1 to {}", kLargestSvg));
  }
  // The 0 tells SDL_image not to close the stream, which its owner does.
  return ToImage(Surface(IMG_Load_RW(Open(bytes).get(), 0)));
}

Image Image::DecodeSvg(std::string_view text, Int2 size) {
  return ToImage(Surface(IMG_LoadSizedSVG_RW(Open(text).get(), size.x, size.y)));
}

// SDL counts the users of a pixel format, so holding one here keeps it alive until the destructor.
SvgDecoding::SvgDecoding() : format_(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {}

SvgDecoding::~SvgDecoding() { SDL_FreeFormat(static_cast<SDL_PixelFormat*>(format_)); }

void Image::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels instead of copying them, and saving only reads them, hence the
  // const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y,
                                                           32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

void Image::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [&](uint8_t channel) {
      // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
      // division would give 50. A second call would darken the pixels again.
      return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

}  // namespace plummet

/*
 * Loads pictures by path, shares them through a cache and moves each to graphics memory when it is
 * first bound. Load looks in the cache, then among the remembered failures, and only then reads
 * and decodes. The pixels wait in main memory until Bind takes them out; UploadOneLoaded calls
 * Bind ahead of need, one picture at a time.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/quality.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

struct LoadedTextures : std::map<std::string, std::shared_ptr<const Texture>> {};
struct FailedTextures : std::map<std::string, std::string> {};

std::shared_ptr<const Texture> Read(const std::string& path) {
  // The first extension that is found decides: a malformed .svg throws, even where a .png of the
  // same name exists.
  for (const char* extension : {".svg", ".png", ".jpg"}) {
    const auto bytes = Resources::Find(path + extension);
    if (!bytes) continue;
    try {
      return Texture::Decode(*bytes);
    } catch (const std::exception& failure) {
      throw std::runtime_error(path + extension + ": " + failure.what());
    }
  }
  throw std::runtime_error("No such picture: " + path);
}

// Averages blocks of two by two pixels. A width of 5 gives 2, made from columns 0 to 3, and the
// odd last column is dropped. A width of 1 stays 1, and the clamp to `last` then reads the same
// column twice.
Image Halved(const Image& image) {
  Image half(glm::max(image.size / 2, 1));
  const Int2 last = image.size - 1;
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      const Int2 first(2 * x, 2 * y), second = glm::min(first + 1, last);
      const Pixel a = image.At(first), b = image.At({second.x, first.y}), c = image.At({first.x, second.y}),
                  d = image.At(second);
      const auto mean = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
      };
      half.At({x, y}) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace

struct Texture::Uploaded {
  gl::TextureName name;
};

Texture::Texture(Image image) : size_(image.size), image_(std::move(image)) {}
Texture::~Texture() = default;

std::shared_ptr<const Texture> Texture::Load(const std::string& path) {
  // When Read throws, this leaves an empty entry behind, which is why UploadOneLoaded checks for
  // null.
  auto& texture = Single<LoadedTextures>()[path];
  if (texture) return texture;
  // Each is said once, where it was first asked for.
  auto& failed = Single<FailedTextures>();
  if (const auto said = failed.find(path); said != failed.end()) throw SaidFailure(said->second);
  try {
    return texture = Read(path);
  } catch (const std::exception& failure) {
    failed.emplace(path, failure.what());
    throw;
  }
}

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes) {
  return std::make_shared<Texture>(Image::Decode(bytes));
}

bool Texture::UploadOneLoaded() {
  for (const auto& [path, texture] : Single<LoadedTextures>()) {
    if (texture && !texture->uploaded_) {
      texture->Bind();
      return true;
    }
  }
  return false;
}

void Texture::Bind() const {
  if (uploaded_) return glBindTexture(GL_TEXTURE_2D, uploaded_->name);
  uploaded_ = std::make_unique<Uploaded>();
  glBindTexture(GL_TEXTURE_2D, uploaded_->name);
  // Main memory is given up here. Size still answers from size_.
  Image image = std::exchange(image_, {});
  // This comes before the halving, so that the colour of transparent pixels does not bleed into
  // the smaller levels.
  image.Premultiply();
  // Room for every level at once, which the driver would otherwise make again as each level comes.
  const int levels = std::bit_width(static_cast<unsigned>(std::max({image.size.x, image.size.y, 1})));
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, std::max(image.size.x, 1), std::max(image.size.y, 1));
  // By hand, because a software renderer would finish all its drawing before making each level.
  for (int level = 0; level < levels; ++level, image = Halved(image)) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, Quality::Get().textureMipLimit);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace plummet

#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace plummet {

// A picture to draw with. It goes to graphics memory, premultiplied by its alpha, when it is first bound.
class Texture {
 public:
  explicit Texture(Image image);
  ~Texture();

  // The resource "<path>.svg", ".png" or ".jpg", read once and shared. A missing or malformed one throws.
  static std::shared_ptr<const Texture> Load(const std::string& path);
  // PNG, JPEG or SVG. Throws when the bytes are none of them.
  static std::shared_ptr<const Texture> Decode(std::string_view bytes);

  Int2 Size() const { return image_.size; }
  const Image& Pixels() const { return image_; }

  // To the active texture unit.
  void Bind() const;

 private:
  struct Uploaded;

  Image image_;
  mutable std::unique_ptr<Uploaded> uploaded_;
};

}  // namespace plummet

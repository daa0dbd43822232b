#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace plummet {

// A picture to draw with. It goes to graphics memory, premultiplied by its alpha, when it is first bound, and
// then leaves main memory.
class Texture {
 public:
  explicit Texture(Image image);
  ~Texture();

  // The resource "<path>.svg", ".png" or ".jpg", read once and shared. A missing or malformed one throws.
  static std::shared_ptr<const Texture> Load(const std::string& path);
  // PNG, JPEG or SVG. Throws when the bytes are none of them.
  static std::shared_ptr<const Texture> Decode(std::string_view bytes);

  Int2 Size() const { return size_; }

  // To the active texture unit.
  void Bind() const;

  // Sends one loaded picture that was never bound to graphics memory, so that the frame that first shows it
  // does not pay for that. False when none waits.
  static bool UploadOneLoaded();

 private:
  struct Uploaded;

  Int2 size_;
  mutable Image image_;  // until it is uploaded
  mutable std::unique_ptr<Uploaded> uploaded_;
};

}  // namespace plummet

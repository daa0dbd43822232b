#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/numbers/color.h"
#include "platform/render/image.h"

namespace plummet::ui {

// Two colours, at the top and at the bottom of a box.
struct Shade {
  Shade(Color color = kWhite) : top(color), bottom(color) {}
  Shade(Color top, Color bottom) : top(top), bottom(bottom) {}

  Color top;
  Color bottom;
};

// The UI's gray for a colour, premultiplied or not.
Vec3 GrayOf(Vec3 color);

// Premultiplied pixels made for the size at which they are shown, with what the painter needs to know to
// touch as few pixels of the screen as it can.
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  // `slice` is the pixels at the left, top, right and bottom that are not stretched.
  explicit Sprite(Image image, Vec4 slice = Vec4(0));

  // Unpacked first if they were packed. Main thread.
  const Image& Pixels() const;
  // Lends the pixels to `use`, unpacked only for the while if they are packed: a sprite whose pixels are
  // wanted once in a while, as when it goes to graphics memory, stays packed. Main thread.
  void LendPixels(const std::function<void(const Image&)>& use) const;
  Vec2 Size() const { return image_.size; }
  // Holds the pixels as runs until they are next wanted, for a sprite that may wait long to be shown: the
  // flat colours and clear margins of drawn pictures pack to a fraction. Any thread, before others see it.
  void Pack();
  // What its pixels take, as they are held now.
  int64_t HeldBytes() const;
  Vec4 Slice() const { return slice_; }
  bool IsSliced() const { return slice_ != Vec4(0); }
  // The part outside which all is clear.
  const Rect& Ink() const { return ink_; }
  bool IsOpaque() const { return opaque_; }
  // The premultiplied colours of the part between the slices, if a plain gradient can stand for it.
  const std::optional<Shade>& PlainMiddle() const { return plainMiddle_; }

  // Made on first use, so that the shader need know neither: in gray, and white wherever this is clear.
  Sprite& Grayed();
  Sprite& Inverse();

 private:
  friend class Atlas;

  void FindInk();
  void FindPlainMiddle();
  Sprite& Variant(std::shared_ptr<Sprite>& kept, Pixel (*change)(Pixel));

  // Unpacking changes how the pixels are held, not what they are.
  mutable Image image_;
  mutable std::vector<uint32_t> packed_;
  Vec4 slice_;
  Rect ink_;
  bool opaque_ = false;
  std::optional<Shade> plainMiddle_;
  std::shared_ptr<Sprite> grayed_;
  std::shared_ptr<Sprite> inverse_;
  // Where its pixel (0, 0) is on the atlas's sheet, as long as that has this edition.
  Int2 onSheet_{0};
  int edition_ = 0;
  int64_t drawnInFrame_ = 0;  // as the atlas last saw it
};

}  // namespace plummet::ui

#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/mixes.h"
#include "platform/ui/paint/sprite.h"

namespace plummet::ui {

// Sprites in graphics memory. The small ones share one sheet, so that they are drawn together. A shelf of it
// whose sprites are all gone is free again, and then one whose sprites no frame has drawn of late; only when
// the sheet is full of sprites in sight does it start over, and those still in use come back as they are
// drawn. A large one has its own texture.
class Atlas {
 public:
  // Where a sprite's pixels are.
  struct Place {
    GLuint texture = 0;
    Vec2 origin{0};
    Vec2 textureSize{1};
    Sides sides = Sides::Powers;  // of the texture

    Vec2 Uv(Vec2 pixel) const { return (origin + pixel) / textureSize; }
  };

  Atlas();

  // Gives a texture storage and sampling as the sheet's; `pixels` may be null.
  static void Allocate(GLuint texture, Int2 size, const Pixel* pixels);

  // Whether it has a texture of its own.
  static bool IsLarge(const Sprite& sprite);
  bool Holds(const Sprite& sprite) const;
  // False when placing the sprite may write over what was placed before, so that all waiting to be drawn must
  // go first.
  bool HasRoomFor(const Sprite& sprite) const;
  Place PlaceOf(Sprite& sprite);
  // Frees the textures of large sprites that are gone.
  void Sweep();
  // Changes each time the sheet starts over.
  int Edition() const { return edition_; }

 private:
  struct Shelf {
    Int2 next;
    int height;
    std::vector<std::weak_ptr<Sprite>> held;
  };

  void StartOver();
  Place PlaceAlone(Sprite& sprite);
  std::optional<size_t> ShelfFor(Int2 size, bool anyTaller = false) const;
  std::optional<int> GapFor(int height) const;
  bool FitsAsItIs(Int2 size) const;
  void FreeShelves(bool unseenToo);
  size_t OpenShelf(int top, int height);
  Int2 Reserve(Sprite& sprite, Int2 size);

  gl::TextureName sheet_;
  int side_ = 0;
  int edition_ = 0;
  std::vector<Shelf> shelves_;  // from the top of the sheet down
  std::map<std::weak_ptr<Sprite>, gl::TextureName, std::owner_less<>> large_;
};

}  // namespace plummet::ui

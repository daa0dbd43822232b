#pragma once

#include "platform/render/image.h"
#include "platform/text/text_layout.h"

namespace plummet {

// A whole text as one premultiplied picture: shadow, outline and letters. So it costs one quad, and fades
// without the outline showing through the letters.
struct TextImage {
  // At `density` pixels to the layout's unit. Inline pictures are left to the caller.
  static TextImage Of(const TextLayout& layout, float density);

  Image image;
  // Of the image in the layout's box, in pixels.
  Int2 corner{0};
};

}  // namespace plummet

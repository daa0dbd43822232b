#pragma once

#include <string>
#include <vector>

#include "platform/text/fonts.h"
#include "platform/text/styled_text.h"
#include "platform/text/text_style.h"

namespace plummet {

// A text set in a box: where everything goes, in the box's units.
struct TextLayout {
  struct Glyph {
    Face face;
    unsigned index;
    Vec2 origin;  // on the baseline
    Color color;
  };
  struct Underline {
    Rect box;
    Color color;
  };
  // A link with its tag, or a picture with its URL.
  struct Spot {
    Rect box;
    std::string name;
  };

  // With `shrink` the letters get smaller until all of them fit, if possible without splitting a word.
  static TextLayout Of(const StyledText& text, const TextStyle& style, Vec2 box, bool shrink);

  // The style after any shrinking.
  TextStyle style;
  // The room that it takes, outline included.
  Vec2 size{0};
  // The middle of the last line's end, where typing goes on.
  Vec2 caret{0};
  std::vector<Glyph> glyphs;
  std::vector<Underline> underlines;
  std::vector<Spot> links;
  std::vector<Spot> pictures;
};

}  // namespace plummet

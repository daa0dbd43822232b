#pragma once

#include <string_view>
#include <vector>

namespace plummet {

// The letters from `begin` up to `end`, without the spaces or the line feed that it was broken at.
struct LineSpan {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  // No word's end came within the width.
  bool splitsWord = false;
};

// Fills lines of at most `width`, breaking at line feeds, after spaces and hyphens, and between Chinese
// letters. There is one advance for each letter, and always at least one line.
std::vector<LineSpan> BreakLines(std::u32string_view letters, const std::vector<float>& advances,
                                 float width);

}  // namespace plummet

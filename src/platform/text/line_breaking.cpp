/*
 * Breaks text into lines greedily. BreakLines asks FillLine for one line at a time and starts the
 * next where that one ended, while MayBreakBetween judges each gap between two letters.
 */
#include "platform/text/line_breaking.h"

#include <numeric>

namespace plummet {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）】》」』”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘(";

bool IsIdeographic(char32_t letter) {
  return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xFF00 && letter <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Asked first, so a run of spaces can be broken only after its last one.
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen before a digit is no break, which keeps "-5" whole.
  return (before == '-' && after > '9') || IsIdeographic(before) || IsIdeographic(after);
}

// Where the line that begins at `begin` ends, spaces included.
LineSpan FillLine(std::u32string_view letters, const std::vector<float>& advances, size_t begin,
                  float width) {
  size_t lastBreak = begin;
  float used = 0;
  size_t at = begin;
  for (; at < letters.size() && letters[at] != '\n'; ++at) {
    if (at > begin && MayBreakBetween(letters[at - 1], letters[at])) lastBreak = at;
    used += advances[at];
    // The first letter is taken even if too wide, so the text always moves on. Spaces may hang
    // over the edge, and letters without an advance stay with the one before.
    if (used <= width || at == begin || letters[at] == ' ' || advances[at] == 0) continue;
    return lastBreak > begin ? LineSpan{begin, lastBreak} : LineSpan{begin, at, 0, true};
  }
  return {begin, at};
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view letters, const std::vector<float>& advances,
                                 float width) {
  std::vector<LineSpan> lines;
  // The `<=` gives empty text one line, and gives text ending in a line feed an empty last line.
  for (size_t begin = 0; begin <= letters.size();) {
    LineSpan line = FillLine(letters, advances, begin, width);
    const bool wrapped = line.end < letters.size() && letters[line.end] != '\n';
    // Taken before the spaces are trimmed, or the next line would begin with them. With advances
    // of 1 and width 3, "ab cd" breaks at 3, and its first line is then trimmed to end at 2.
    begin = wrapped ? line.end : line.end + 1;
    while (wrapped && line.end > line.begin && letters[line.end - 1] == ' ') --line.end;
    line.width = std::accumulate(advances.begin() + line.begin, advances.begin() + line.end, 0.0f);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace plummet

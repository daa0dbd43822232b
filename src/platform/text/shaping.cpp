/*
 * Shapes one line of letters into glyphs with libraqm, and tells which way letters and paragraphs
 * run. Shape looks in a shared map first and calls ShapeAnew for a line it does not hold. Results
 * are in ems, so one entry serves every font size.
 */
#include "platform/text/shaping.h"

#include <raqm.h>

#include <map>
#include <stdexcept>
#include <tuple>

namespace plummet {
namespace {

constexpr size_t kRememberedLines = 2048;

struct Memory {
  // By family, direction and letters.
  std::map<std::tuple<std::string, bool, std::u32string>, std::shared_ptr<const ShapedLine>> lines;
};

// Joiners and accents must be shaped in one face with the letter before them.
bool ClingsToPrevious(char32_t letter) {
  return (letter >= 0x300 && letter <= 0x36F) || (letter >= 0x200B && letter <= 0x200F);
}

ShapedLine ShapeAnew(std::u32string_view letters, bool rightToLeft) {
  if (letters.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  const std::vector<uint32_t> codes(letters.begin(), letters.end());
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  Face face = nullptr;
  for (size_t i = 0; i < letters.size(); ++i) {
    // A clinging letter keeps the face chosen before it. At the very start there is none yet, so
    // even an accent asks for one.
    if (!face || !ClingsToPrevious(letters[i])) face = Fonts::Get().FaceFor(letters[i]);
    raqm_set_freetype_face_range(shaper.get(), face, i, 1);
  }
  if (!raqm_layout(shaper.get())) throw std::runtime_error("A text cannot be shaped");

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  ShapedLine line;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    // The cluster is an index into `letters`, as each code is one letter. The y offset changes
    // sign because the shaper's y points up.
    line.push_back({glyph.ftface, glyph.index, glyph.cluster, glyph.x_advance / Fonts::kUnitsPerEm,
                    Vec2(glyph.x_offset, -glyph.y_offset) / Fonts::kUnitsPerEm});
  }
  return line;
}

}  // namespace

std::shared_ptr<const ShapedLine> Shape(std::u32string_view letters, bool rightToLeft) {
  auto& lines = Single<Memory>().lines;
  // Emptied before the reference below is taken, which clearing would leave dangling.
  if (lines.size() > kRememberedLines) lines.clear();
  auto& line = lines[{Fonts::Get().Family(), rightToLeft, std::u32string(letters)}];
  // If shaping throws, the entry stays null and the next call tries again.
  if (!line) line = std::make_shared<ShapedLine>(ShapeAnew(letters, rightToLeft));
  return line;
}

bool IsRightToLeft(char32_t letter) {
  return (letter >= 0x590 && letter <= 0x8FF) || (letter >= 0xFB1D && letter <= 0xFDFF) ||
         (letter >= 0xFE70 && letter <= 0xFEFC) || letter == 0x200F;
}

bool BeginsRightToLeft(std::u32string_view paragraph) {
  for (const char32_t letter : paragraph) {
    // Must be asked first, since the Hebrew and Arabic letters from 0x590 also lie in the
    // left-to-right range below.
    if (IsRightToLeft(letter)) return true;
    // Setting bit 0x20 folds capitals onto small letters. Digits, spaces and punctuation match
    // neither test and are passed over, so "12" before a Hebrew word still answers true.
    const bool latin = (letter | 0x20) >= 'a' && (letter | 0x20) <= 'z';
    if (latin || (letter >= 0xC0 && letter < 0x2000) || (letter >= 0x3040 && letter < 0xD800)) return false;
  }
  return false;
}

}  // namespace plummet

/*
 * Chooses a font face for each letter, with fontconfig finding the file and FreeType opening it.
 * FaceFor remembers the choice by letter, and FindFace makes it by trying families through
 * OfFamily and Match. The maps share the opened faces, which live as long as the library.
 */
#include "platform/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <memory>

#include "platform/core/log.h"

namespace plummet {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr const char* kFallbacks[] = {"Noto Sans", "Noto Sans Arabic", "WenQuanYi Micro Hei"};

// Glyph 0 stands for a missing letter.
bool Has(Face face, char32_t letter) { return FT_Get_Char_Index(face, letter) != 0; }

Pattern Wish(const std::string& family, char32_t letter) {
  Pattern wish(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPatternAddInteger(wish.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
  if (letter) {
    FcCharSet* letters = FcCharSetCreate();
    FcCharSetAddChar(letters, letter);
    FcPatternAddCharSet(wish.get(), FC_CHARSET, letters);
    // The pattern holds its own reference to the set, so this drops only ours.
    FcCharSetDestroy(letters);
  }
  return wish;
}

}  // namespace

Fonts::~Fonts() {
  // Closes the opened faces as well, so they need no call of their own.
  if (library_) FT_Done_FreeType(library_);
  if (config_) FcConfigDestroy(config_);
}

void Fonts::SetFamily(const std::string& family) {
  family_ = family;
  // Only the choices by letter depend on the default family; the opened faces stay valid.
  byLetter_.clear();
}

Face Fonts::FaceFor(char32_t letter) {
  Face& face = byLetter_[letter];
  if (!face) face = FindFace(letter);
  return face;
}

Face Fonts::FindFace(char32_t letter) {
  if (Has(OfFamily(family_), letter)) return OfFamily(family_);
  for (const char* fallback : kFallbacks) {
    if (Has(OfFamily(fallback), letter)) return OfFamily(fallback);
  }
  const Face any = Match(kFallbacks[0], letter);
  // Fontconfig answers with the nearest font, which may still lack the letter. Then the default
  // family draws its missing glyph.
  return any && Has(any, letter) ? any : OfFamily(family_);
}

Face Fonts::OfFamily(const std::string& family) {
  Face& face = byFamily_[family];
  if (!face) face = Match(family, 0);
  if (!face) throw FatalError{"No font can stand for \"" + family + "\"; ./play installs the fonts."};
  return face;
}

Face Fonts::Match(const std::string& family, char32_t letter) {
  if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
  if (!config_) config_ = FcInitLoadConfigAndFonts();
  if (!config_) return nullptr;

  FcResult result;
  const Pattern match(FcFontMatch(config_, Wish(family, letter).get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  int index = 0;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

  const std::string file = reinterpret_cast<const char*>(path);
  // Families that resolve to the same file and index share one face. A failed open leaves null
  // here, so the next call tries again.
  Face& face = byFile_[{file, index}];
  if (!face && FT_New_Face(library_, file.c_str(), index, &face) == 0) {
    // At 72 dpi a point is a pixel, and sizes are in 64ths: 65536 units make an em of 1024 pixels.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(kUnitsPerEm), 72, 72);
  }
  return face;
}

}  // namespace plummet

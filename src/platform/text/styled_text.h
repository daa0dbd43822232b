#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/numbers/color.h"

namespace plummet {

// Letters, each with what markup says about it.
struct StyledText {
  // The letter that holds a picture's place.
  static constexpr char32_t kPicture = 0xFFFC;

  struct Look {
    std::optional<Color> color;
    std::optional<std::string> link;
    std::string picture;
    // Zero for a square as high as the letters.
    Vec2 pictureSize{0};
  };

  static StyledText Plain(std::string_view text, std::optional<Color> color = {});
  // Knows [img]url[/img], <img src='url' width='40' height='40'/>, [color=#rrggbb] and [url=tag]. Anything
  // else stays as letters, and so does a "[", "<" or backslash after a backslash.
  static StyledText FromMarkup(std::string_view markup);
  // Markup that shows exactly this text.
  static std::string Escape(std::string_view text);

  void Append(std::u32string_view more, const Look& look);
  const Look& LookAt(size_t letter) const { return looks[lookOf.at(letter)]; }
  // Without the pictures.
  std::string ToUtf8() const;

  std::u32string letters;
  std::vector<size_t> lookOf;
  std::vector<Look> looks;
};

}  // namespace plummet

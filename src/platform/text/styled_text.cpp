/*
 * Turns markup into letters that each point to a look, and back into plain or escaped text.
 * MarkupReader eats its input from the front: a tag changes the current colour or link or adds a
 * picture, and other letters are appended in runs with the state of that moment. Append keeps the
 * letters, their look numbers and the looks in step.
 */
#include "platform/text/styled_text.h"

#include <algorithm>
#include <charconv>

#include "platform/text/utf8.h"

namespace plummet {
namespace {

constexpr std::string_view kSpecial = "[<\\";
constexpr int kLargestPicture = 2048;

// The value of name='...', name="..." or name=... in a tag.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  const size_t at = tag.find(std::string(name) + "=");
  if (at == tag.npos) return {};
  tag.remove_prefix(at + name.size() + 1);
  // The search gives the closing quote's place, one more than the length: in '40' it is at 3, so
  // two letters are taken. Without a closing quote the rest of the tag is the value.
  if (tag.starts_with('\'') || tag.starts_with('"')) return tag.substr(1, tag.find(tag[0], 1) - 1);
  if (tag.ends_with('/')) tag.remove_suffix(1);
  return tag.substr(0, tag.find(' '));
}

int Length(std::string_view digits) {
  // Stays 0 if there are no digits or the number overflows. "40px" gives 40.
  int length = 0;
  std::from_chars(digits.begin(), digits.end(), length);
  return std::clamp(length, 0, kLargestPicture);
}

class MarkupReader {
 public:
  explicit MarkupReader(std::string_view markup) : rest_(markup) {}

  StyledText Read() {
    while (!rest_.empty()) {
      if (ReadTag()) continue;
      // The backslash is dropped and the mark after it goes straight to the letters below, without
      // another try at reading a tag.
      if (rest_.size() > 1 && rest_[0] == '\\' && kSpecial.find(rest_[1]) != kSpecial.npos)
        rest_.remove_prefix(1);
      // Searching from 1 takes at least one byte, so a "[" that opens no known tag becomes a
      // letter and the loop ends. The marks are ASCII, so a cut never falls inside a UTF-8
      // character.
      const std::string_view letters = rest_.substr(0, rest_.find_first_of(kSpecial, 1));
      text_.Append(DecodeUtf8(letters), {colors_.back(), link_});
      rest_.remove_prefix(letters.size());
    }
    return std::move(text_);
  }

 private:
  // What stands between the two marks, if the rest begins with the first; it is then passed over.
  std::optional<std::string_view> Take(std::string_view opening, std::string_view closing) {
    if (!rest_.starts_with(opening)) return {};
    // An empty closing mark is found at once, which is how the end tags are matched. If a closing
    // mark is absent, nothing is consumed and the opening is read as letters.
    const size_t end = rest_.find(closing, opening.size());
    if (end == rest_.npos) return {};
    const std::string_view between = rest_.substr(opening.size(), end - opening.size());
    rest_.remove_prefix(end + closing.size());
    return between;
  }

  bool ReadTag() {
    if (const auto url = Take("[img]", "[/img]")) {
      AddPicture(*url, Vec2(0));
    } else if (const auto tag = Take("<img ", ">")) {
      AddPicture(Attribute(*tag, "src"),
                 {Length(Attribute(*tag, "width")), Length(Attribute(*tag, "height"))});
    } else if (const auto color = Take("[color=", "]")) {
      colors_.push_back(Color::Parse(*color));
    } else if (Take("[/color]", "")) {
      // The bottom entry, no colour, is never popped, so there is a current colour even after a
      // surplus end tag.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (const auto link = Take("[url=", "]")) {
      // Links do not nest: a new one replaces the last, and one end tag clears it.
      link_ = *link;
    } else if (Take("[/url]", "")) {
      link_.reset();
    } else {
      return false;
    }
    return true;
  }

  void AddPicture(std::string_view url, Vec2 size) {
    // The picture is a single letter with a look of its own, so it flows and breaks with the text.
    if (!url.empty()) text_.Append({&StyledText::kPicture, 1}, {{}, link_, std::string(url), size});
  }

  std::string_view rest_;
  StyledText text_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::optional<std::string> link_;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text, std::optional<Color> color) {
  StyledText plain;
  plain.Append(DecodeUtf8(text), {color});
  return plain;
}

StyledText StyledText::FromMarkup(std::string_view markup) { return MarkupReader(markup).Read(); }

std::string StyledText::Escape(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (kSpecial.find(byte) != kSpecial.npos) escaped += '\\';
    escaped += byte;
  }
  return escaped;
}

void StyledText::Append(std::u32string_view more, const Look& look) {
  for (const char32_t letter : more) {
    // Control characters are dropped, except that line feeds stay and tabs become spaces.
    if (letter >= ' ' || letter == '\n') letters += letter;
    if (letter == '\t') letters += ' ';
  }
  // The new letters get the number that the look receives on the next line, so this must run
  // before the push.
  lookOf.resize(letters.size(), looks.size());
  looks.push_back(look);
}

std::string StyledText::ToUtf8() const {
  std::u32string readable = letters;
  std::erase(readable, kPicture);
  return EncodeUtf8(readable);
}

}  // namespace plummet

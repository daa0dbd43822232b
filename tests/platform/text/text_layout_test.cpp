/*
 * Follows text from bytes to placed glyphs: decoding, line breaking, markup, shaping and layout.
 * The first three are plain functions of their input and need no engine; shaping and layout run
 * with the engine fixture. Expected results are written as short strings, glyph orders or colours,
 * so that a wrong order is visible directly.
 */
#include "platform/text/text_layout.h"

#include <set>

#include "platform/text/line_breaking.h"
#include "platform/text/shaping.h"
#include "platform/text/utf8.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using Typesetting = EngineTest;

TEST(Utf8, BadBytesBecomeReplacementsAndGoodOnesRoundTrip) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ中😀")), "añ中😀");
  // A stray byte, a lone continuation, an overlong zero, a surrogate and a cut-off sequence: each
  // gives exactly one replacement, however many bytes it has.
  for (const char* bad : {"\xFF", "\x80", "\xC0\x80", "\xED\xA0\x80", "\xE4"})
    EXPECT_EQ(DecodeUtf8(bad), U"\uFFFD");
}

TEST(LineBreaking, BreaksWhereAReaderExpects) {
  // A bar ends each line. Spaces at a break are dropped, a final newline opens one more empty
  // line, and a full stop may not begin a line, so 五 moves down with it.
  const std::pair<std::u32string, std::string> cases[] = {{U"", "|"},
                                                          {U"one two  three", "one|two|three|"},
                                                          {U"a\n\nb\n", "a||b||"},
                                                          {U"abcdefg", "abcde|fg|"},
                                                          {U"re-play", "re-|play|"},
                                                          {U"一二三四五。六", "一二三四|五。六|"}};
  for (const auto& [text, expected] : cases) {
    std::string lines;
    // Letters are one unit wide and the limit is 5, so "one two", 7 units long, does not fit.
    for (const LineSpan& line : BreakLines(text, std::vector(text.size(), 1.0f), 5)) {
      lines += EncodeUtf8(text.substr(line.begin, line.end - line.begin)) + "|";
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST(Markup, BrokenTagsStayAsLetters) {
  for (const char* text :
       {"[b]x", "a < b", "[img]never closed", "<img src='x'", "[color=#fff", "back\\slash\\"}) {
    EXPECT_EQ(StyledText::FromMarkup(text).ToUtf8(), text);
  }
}

TEST_F(Typesetting, ThreeScriptsShareALineAndArabicJoinsFromTheRight) {
  const auto line = Shape(U"a中ببب", false);
  ASSERT_EQ(line->size(), 5u);
  std::set<Face> faces;
  // Starts with the shape of the letter standing alone. The three joined ones add a first, a
  // middle and a last form, which makes four.
  std::set<unsigned> forms{Shape(U"ب", true)->front().index};
  std::vector<size_t> order;
  for (const ShapedGlyph& glyph : *line) {
    EXPECT_NE(glyph.index, 0u);
    faces.insert(glyph.face);
    order.push_back(glyph.letter);
    if (glyph.letter >= 2) forms.insert(glyph.index);
  }
  EXPECT_EQ(faces.size(), 3u);
  EXPECT_EQ(forms.size(), 4u);
  // Glyphs come in the order seen from left to right, so the Arabic letters 2 to 4 are reversed.
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 4, 3, 2));
}

TEST_F(Typesetting, AnArabicSentenceBeginsOnTheRightWithItsDigitsInOrder) {
  const StyledText text = StyledText::FromMarkup("[color=#f00]ب[/color] [color=#0f0]1[/color]2");
  const TextLayout layout = TextLayout::Of(text, {}, {500, 100}, false);
  // The leftmost glyph is the green 1. Were the digits reversed too, the uncoloured 2 would stand
  // there.
  EXPECT_EQ(layout.glyphs.front().color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(layout.glyphs.back().color, (Color{1, 0, 0, 1}));
}

TEST_F(Typesetting, ShrinkingComesBeforeSplittingAWord) {
  const TextLayout layout =
      TextLayout::Of(StyledText::Plain("Congratulations"), {.wrap = true}, {260, 400}, true);
  EXPECT_LT(layout.style.fontSize, 40);
  // The first and last glyph share a height, so the word stayed on one line although wrapping was
  // allowed.
  EXPECT_EQ(layout.glyphs.front().origin.y, layout.glyphs.back().origin.y);
}

}  // namespace
}  // namespace plummet

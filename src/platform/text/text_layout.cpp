/*
 * Sets styled text in a box, giving the place of every glyph, underline, link and picture.
 * Typesetter measures each letter's advance in ems once, and then only breaks lines again for each
 * size it tries. Shrink must come before Balance, because Resize breaks the lines anew and would
 * undo the balancing. Place comes last, since it moves the layout out.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/line_breaking.h"
#include "platform/text/shaping.h"

namespace plummet {
namespace {

// In ems. A line is centred on its capitals, so that a button's title sits in the middle.
constexpr float kLineHeight = 1.2f;
constexpr float kArabicLinePitch = 1.45f;
// The baseline lies this far below the middle of its line.
constexpr float kHalfCapital = 0.35f;
constexpr float kPictureSize = 1.1f;
constexpr float kUnderlineDrop = 0.14f;
constexpr float kUnderlineWidth = 0.06f;
// The air above and below the letters may stick out of the box before anything shrinks.
constexpr float kSpareHeight = 0.2f;

constexpr float kShrinkStep = 0.96f;
constexpr float kNarrowingStep = 0.96f;
// Above this scale a split word counts as not fitting. Below it, splitting is accepted rather than
// shrinking further.
constexpr float kSplitsWordsBelow = 0.6f;
// Steps of 0.96 pass this after 57 tries, which bounds the shrinking even when nothing fits.
constexpr float kSmallest = 0.1f;
// In box units. Without it, rounding could wrap a text whose box is exactly its own width.
constexpr float kSlack = 0.01f;

// Measures a text once, in ems, so that trying another size costs no shaping.
class Typesetter {
 public:
  // Keeps a reference to the text and a view of its letters, so the text must outlive the
  // typesetter.
  Typesetter(const StyledText& text, const TextStyle& style, Vec2 box)
      : text_(text),
        letters_(text.letters),
        fullSize_(std::max(style.fontSize, 1.0f)),
        style_(style),
        box_(box) {
    rightToLeft_ = BeginsRightToLeft(letters_);
    if (std::ranges::any_of(letters_, IsRightToLeft)) pitch_ = kArabicLinePitch;
    advances_.resize(letters_.size());
    // With no advances yet and endless width, only line feeds break, so each span is a whole
    // paragraph.
    for (const LineSpan& paragraph : BreakLines(letters_, advances_, INFINITY)) Measure(paragraph);
    Resize(1);
  }

  void Shrink() {
    while (!Fits() && scale_ > kSmallest) Resize(scale_ * kShrinkStep);
  }

  // Centred lines look best when they are about as long as each other, with no word left alone on the last.
  void Balance() {
    if (!style_.wrap || style_.align != Align::Center || lines_.size() < 2) return;
    // Widths here are in ems. Each narrower setting is kept while it needs no more lines and
    // splits no word, and the first that fails leaves the last good one in place.
    for (float width = Longest() * kNarrowingStep; width > 1; width *= kNarrowingStep) {
      std::vector<LineSpan> narrower = BreakLines(letters_, advances_, width);
      if (narrower.size() > lines_.size() || std::ranges::any_of(narrower, &LineSpan::splitsWord)) return;
      lines_ = std::move(narrower);
    }
  }

  TextLayout Place() {
    layout_.size = Size();
    const float top = (box_.y - layout_.size.y) * ShareOf(style_.verticalAlign);
    float middle = top + Em() * kLineHeight / 2;
    for (const LineSpan& line : lines_) {
      PlaceLine(line, middle);
      middle += Em() * pitch_;
    }
    return std::move(layout_);
  }

 private:
  float Em() const { return layout_.style.fontSize; }
  float Margin() const { return layout_.style.outline; }
  // Needs at least one line, which BreakLines gives even for empty text.
  float Longest() const { return std::ranges::max(lines_, {}, &LineSpan::width).width; }

  std::shared_ptr<const ShapedLine> Glyphs(const LineSpan& span) const {
    // Each line is shaped again by itself, since reordering and joining depend on where it begins
    // and ends.
    return Shape(letters_.substr(span.begin, span.end - span.begin), rightToLeft_);
  }

  Vec2 PictureEms(const StyledText::Look& look) const {
    // Dividing by the full size makes pictures shrink with the letters: 80 units at font size 40
    // are 2 ems, so 40 units once the scale is 0.5.
    return look.pictureSize.x > 0 && look.pictureSize.y > 0 ? look.pictureSize / fullSize_
                                                            : Vec2(kPictureSize);
  }

  float Advance(const ShapedGlyph& glyph, const StyledText::Look& look) const {
    return look.picture.empty() ? glyph.advance : PictureEms(look).x;
  }

  void Measure(const LineSpan& paragraph) {
    const auto glyphs = Glyphs(paragraph);
    for (const ShapedGlyph& glyph : *glyphs) {
      const size_t letter = paragraph.begin + glyph.letter;
      const StyledText::Look& look = text_.LookAt(letter);
      // Added up, as one letter may have several glyphs. Letters merged into another's glyph keep
      // 0, which tells line breaking not to part them from it.
      advances_[letter] += Advance(glyph, look);
      if (!look.picture.empty()) pitch_ = std::max(pitch_, PictureEms(look).y);
    }
  }

  void Resize(float scale) {
    scale_ = scale;
    // Starts from the given style each time, so that scales do not multiply.
    layout_.style = style_;
    layout_.style.fontSize = fullSize_ * scale;
    layout_.style.outline *= scale;
    layout_.style.shadow *= scale;
    // The box in ems, less the outline on both sides. A box 200 wide with outline 2 and size 40
    // leaves about 4.9 ems.
    lines_ =
        BreakLines(letters_, advances_, style_.wrap ? (box_.x + kSlack - 2 * Margin()) / Em() : INFINITY);
  }

  Vec2 Size() const {
    // The first line counts its own height and each further one the pitch: two lines at 1.2 take
    // 2.4 ems.
    return {Longest() * Em() + 2 * Margin(), (kLineHeight + pitch_ * (lines_.size() - 1)) * Em()};
  }

  bool Fits() const {
    if (scale_ > kSplitsWordsBelow && std::ranges::any_of(lines_, &LineSpan::splitsWord)) return false;
    const Vec2 size = Size();
    return size.x <= box_.x + kSlack && size.y - kSpareHeight * Em() <= box_.y + kSlack;
  }

  void PlaceLine(const LineSpan& line, float middle) {
    const float left = Margin() + (box_.x - 2 * Margin() - line.width * Em()) * ShareOf(style_.align);
    float x = left;
    const auto glyphs = Glyphs(line);
    for (const ShapedGlyph& glyph : *glyphs) {
      const StyledText::Look& look = text_.LookAt(line.begin + glyph.letter);
      const Rect cell{{x, middle - Em() * pitch_ / 2}, Vec2(Advance(glyph, look), pitch_) * Em()};
      PlaceGlyph(glyph, look, cell);
      x += cell.size.x;
    }
    // Each line overwrites this, so the last one's stays. Text from right to left ends at its left
    // edge.
    layout_.caret = {rightToLeft_ ? left : x, middle};
  }

  void PlaceGlyph(const ShapedGlyph& glyph, const StyledText::Look& look, const Rect& cell) {
    // Comes before the picture's early return, so that pictures can be links too.
    if (look.link) AddToLink(*look.link, cell);
    if (!look.picture.empty()) {
      const Vec2 size = PictureEms(look) * Em();
      layout_.pictures.push_back({{cell.Center() - size * 0.5f, size}, look.picture});
      return;
    }
    const Color color = look.color.value_or(style_.color);
    const Vec2 pen{cell.position.x, cell.Center().y + kHalfCapital * Em()};
    layout_.glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * Em(), color});
    if (look.link || style_.underline) {
      layout_.underlines.push_back(
          {{pen + Vec2(0, kUnderlineDrop * Em()), {cell.size.x, kUnderlineWidth * Em()}}, color});
    }
  }

  void AddToLink(const std::string& tag, const Rect& cell) {
    auto& links = layout_.links;
    // Joins cells of the same tag when the last box's bottom right meets this cell's bottom left
    // within one unit. A link that wraps thus gets a new box on the next line.
    const bool continues = !links.empty() && links.back().name == tag &&
                           glm::distance(links.back().box.End(), cell.position + Vec2(0, cell.size.y)) < 1;
    if (continues) {
      links.back().box.size.x += cell.size.x;
    } else {
      links.push_back({cell, tag});
    }
  }

  const StyledText& text_;
  std::u32string_view letters_;
  float fullSize_;
  TextStyle style_;
  Vec2 box_;
  bool rightToLeft_ = false;
  float pitch_ = kLineHeight;
  float scale_ = 1;
  std::vector<float> advances_;
  std::vector<LineSpan> lines_;
  TextLayout layout_;
};

}  // namespace

TextLayout TextLayout::Of(const StyledText& text, const TextStyle& style, Vec2 box, bool shrink) {
  Typesetter typesetter(text, style, box);
  if (shrink) typesetter.Shrink();
  typesetter.Balance();
  return typesetter.Place();
}

}  // namespace plummet

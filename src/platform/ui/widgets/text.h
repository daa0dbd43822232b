#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/text/text_style.h"
#include "platform/ui/widget.h"

namespace plummet {
struct StyledText;
struct TextLayout;
}  // namespace plummet

namespace plummet::ui {

class Sprite;

// Drops the texts made while warming: the font has changed.
void ForgetTextsMadeAhead();

// What gives way when a text and its box disagree: the letters, the box's width, or the box's height.
enum class TextFit { Shrink, Grow, Height };

// Shaped text in a box. "{name=default}" in it is a variable, and markup counts only when it is rich. Touches
// pass through it, except on a link or when it has a click listener.
class Text : public Widget {
 public:
  Text();
  ~Text() override;
  std::string_view Kind() const override { return "text"; }

  // As it was set, variables and markup included.
  std::string GetText() const override { return text_; }
  void SetText(const std::string& text) override;
  // As the player reads it.
  std::string ShownText() const;

  // A value is shown letter for letter, and is kept when the text changes.
  Text& SetVariable(const std::string& name, const std::string& value);
  // The same, but a rich text reads the value as markup.
  Text& SetMarkupVariable(const std::string& name, const std::string& markup);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color);
  void SetFontSize(float size);
  void SetAlign(Align align);
  TextFit Fit() const { return fit_; }
  void SetFit(TextFit fit);
  bool IsRich() const { return rich_; }
  void SetRich(bool rich);

  // Where its letters stand, and how large they are after any shrinking.
  const TextLayout& Layout();
  // The room that the letters take, in its own coordinates.
  Vec2 TextSize();
  // The box of the first link with this tag, in its own coordinates; empty when there is none.
  Rect LinkBox(std::string_view tag);

  Widget* HitTest(Vec2 local) override;

 protected:
  virtual StyledText Content() const;
  void Invalidate();

  void Paint(const Brush& brush) override;
  void OnResized(Vec2 change) override;

 private:
  friend class Stage;

  struct Variable {
    std::string value;
    bool isMarkup = false;
    bool operator==(const Variable&) const = default;
  };

  Text& Assign(const std::string& name, Variable variable);
  // What tells one made text from another.
  std::string AheadKey(float density) const;
  std::string Substituted() const;
  void PaintPictures(const Brush& brush);
  const std::string* LinkAt(Vec2 local);

  std::string text_;
  std::map<std::string, Variable, std::less<>> variables_;
  TextStyle style_;
  TextFit fit_ = TextFit::Shrink;
  bool rich_ = false;
  std::unique_ptr<TextLayout> layout_;
  std::shared_ptr<Sprite> sprite_;
  float spriteDensity_ = 0;
  Vec2 spriteCorner_{0};
};

}  // namespace plummet::ui

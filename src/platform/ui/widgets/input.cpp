/*
 * Sends the keyboard's edits down one path: each builds a whole new text for Retype, which filters
 * and cuts it and stores and announces it only if it differs. Layout and painting come from Text,
 * which is given the prompt as content while the text is empty; the blinking caret is painted on
 * top.
 */
#include "platform/ui/widgets/input.h"

#include <cmath>
#include <utility>

#include "platform/core/time.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/stage.h"

namespace plummet::ui {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr double kLitShare = 0.6;
// Even an input without a limit stops somewhere short of a pasted book.
constexpr size_t kMostLetters = 1024;

}  // namespace

void Input::SetPrompt(const std::string& prompt) {
  if (std::exchange(prompt_, prompt) != prompt) Invalidate();
}

void Input::SetPromptColor(Color color) {
  if (std::exchange(promptColor_, color) != color) Invalidate();
}

bool Input::HasFocus() const { return Stage::Focused() == this; }

void Input::Type(std::string_view letters) { Retype(GetText().append(letters)); }

void Input::Backspace() {
  // Decoded first, so that a whole character goes and not just its last byte.
  std::u32string letters = DecodeUtf8(GetText());
  if (!letters.empty()) letters.pop_back();
  Retype(EncodeUtf8(letters));
}

void Input::Retype(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  // Control characters, line breaks among them, go before the cut, so they use up none of the
  // limit.
  std::erase_if(letters, [](char32_t letter) { return letter < ' ' || letter == 0x7F; });
  const std::string typed = EncodeUtf8(letters.substr(0, maxLength > 0 ? maxLength : kMostLetters));
  if (typed == GetText()) return;
  SetText(typed);
  Emit(Event::Changed);
}

StyledText Input::Content() const {
  return GetText().empty() ? StyledText::Plain(prompt_, promptColor_) : StyledText::Plain(GetText());
}

void Input::Paint(const Brush& brush) {
  Text::Paint(brush);
  if (!HasFocus() || std::fmod(Time::Now(), kBlinkSeconds) > kLitShare * kBlinkSeconds) return;
  // While the text is empty the layout is the prompt's, so the caret is taken from a layout of
  // nothing.
  const Vec2 caret = GetText().empty() ? TextLayout::Of({}, Style(), Size(), false).caret : Layout().caret;
  const float height = Layout().style.fontSize;
  brush.Fill({caret - Vec2(0, height / 2), {kCaretWidth, height}}, Style().color);
}

}  // namespace plummet::ui

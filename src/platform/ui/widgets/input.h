#pragma once

#include "platform/ui/widgets/text.h"

namespace plummet::ui {

// A line that the player types into; it knows neither variables nor markup. It emits FocusIn, FocusOut,
// Submit and, for the player's edits only, Changed.
class Input : public Text {
 public:
  std::string_view Kind() const override { return "input"; }

  // In characters; 0 is no limit.
  int maxLength = 0;

  // Shown while the text is empty.
  const std::string& Prompt() const { return prompt_; }
  void SetPrompt(const std::string& prompt);
  Color PromptColor() const { return promptColor_; }
  void SetPromptColor(Color color);

  bool HasFocus() const;

  // The keyboard: letters at the end, the last one taken back, all of it replaced, and the enter key.
  void Type(std::string_view letters);
  void Backspace();
  void Retype(std::string_view text);
  void Submit() { Emit(Event::Submit); }

  Widget* HitTest(Vec2 local) override { return Widget::HitTest(local); }

 protected:
  StyledText Content() const override;
  void Paint(const Brush& brush) override;

 private:
  std::string prompt_;
  Color promptColor_{0.6f, 0.6f, 0.65f, 1};
};

}  // namespace plummet::ui

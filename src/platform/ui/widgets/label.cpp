/*
 * Passes text and icon on to children looked up by name at each call and stores nothing itself;
 * without the child a getter returns an empty string and a setter does nothing.
 */
#include "platform/ui/widgets/label.h"

namespace plummet::ui {

std::string Label::GetText() const {
  const Widget* title = Find("title");
  return title ? title->GetText() : std::string();
}

void Label::SetText(const std::string& text) {
  if (Widget* title = Find("title")) title->SetText(text);
}

std::string Label::GetIcon() const {
  const Widget* icon = Find("icon");
  return icon ? icon->GetIcon() : std::string();
}

void Label::SetIcon(const std::string& url) {
  if (Widget* icon = Find("icon")) icon->SetIcon(url);
}

}  // namespace plummet::ui

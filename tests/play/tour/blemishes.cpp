/*
 * Walks the widget tree from the root of the stage downwards and writes one line for each fault it
 * finds in a text or a button. The walk hands two things down to the children: the path of names
 * that identifies a widget in the report, and whether a list lies above it. Both checks add to the
 * same list of findings, which FindBlemishes returns from a fresh Inspector. Panels for testers
 * are spared the checks of size, translation and position, but not those for broken text.
 */
#include "play/tour/blemishes.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "platform/automation/ui_tree.h"
#include "platform/text/text_layout.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/text.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

// In the units of the layouts.
constexpr float kSmallestType = 30;
constexpr float kSmallestButton = 110;
constexpr float kSlack = 0.5f;
// In ems: the air above and below a line may stick out of its box.
constexpr float kSpareHeight = 0.25f;

// The testers' panels and buttons are dense, and in one language only.
bool IsForTesters(const std::string& path) {
  // The whole path is searched, so a match in the name of a parent exempts everything below it.
  return path.find("Test") != path.npos || path.find("test") != path.npos;
}

// A key that shows as it is, or any Latin word but a name among letters of another script.
bool IsLeftInEnglish(const ui::Text& text) {
  const std::string language = LanguageMgr::curLanguageKey();
  // If the text is itself a key with a different translation, it was shown untranslated: "No
  // thanks" in Spanish is caught here. For an unknown key value_or gives the text back, the two
  // sides are equal and the check goes on.
  if (LanguageMgr::GetTextByKey(text.GetText()).value_or(text.GetText()) != text.GetText()) return true;
  if (language == "en" || language == "es") return false;
  const std::regex names("Plummet|Google|English|Español|LV");
  // The names are cut out first, then two Latin letters in a row count as a word. "LV 5" is
  // reduced to " 5" and passes, and so does a single letter as in "x3".
  return std::regex_search(std::regex_replace(text.ShownText(), names, ""), std::regex("[A-Za-z]{2}"));
}

class Inspector {
 public:
  std::vector<std::string> found;

  void Visit(ui::Widget& widget, const std::string& parentPath, bool scrolls) {
    // Ends the whole branch, so children of a hidden or fully transparent widget are not inspected
    // either.
    if (!widget.IsShown() || widget.Alpha() == 0) return;
    const std::string name = NameInTree(widget);
    const std::string path = name.empty() ? parentPath : parentPath + "/" + name;
    if (auto* text = widget.As<ui::Text>()) CheckText(*text, path);
    if (widget.As<ui::Button>()) CheckButton(widget, path, scrolls);
    if (const auto* panel = widget.As<ui::Panel>()) {
      // Once a list has been passed, the flag stays true for everything beneath it.
      for (ui::Widget* child : panel->Children()) Visit(*child, path, scrolls || widget.As<ui::List>());
    }
  }

 private:
  void CheckText(ui::Text& text, const std::string& path) {
    const std::string shown = text.ShownText();
    if (shown.empty()) return;
    const auto report = [&](const std::string& fault) {
      found.push_back(fmt::format("{} \"{}\" {}", path, shown, fault));
    };
    const TextLayout& layout = text.Layout();
    const float em = layout.style.fontSize;
    const Vec2 excess = layout.size - text.Size();
    // Glyph index 0 is what a font shows for a character it does not have.
    if (std::ranges::count(layout.glyphs, 0u, &TextLayout::Glyph::index)) report("lacks a glyph");
    // The allowance in height grows with the type: at a font size of 40 a line may stick out by 10
    // units, but in width by only half a unit.
    if (excess.x > kSlack || excess.y > kSpareHeight * em) report("overflows its box");
    if (shown.find_first_of("{}") != shown.npos) report("has an unfilled variable");
    if (IsForTesters(path)) return;
    if (em < kSmallestType - kSlack) report(fmt::format("is only {:.0f} high", em));
    if (IsLeftInEnglish(text)) report("is not translated");
  }

  void CheckButton(const ui::Widget& button, const std::string& path, bool scrolls) {
    if (!IsReachable(button) || IsForTesters(path)) return;
    // The shorter side decides, so a button of 200 x 90 is reported, while 109.5 still passes.
    if (std::min(button.Width(), button.Height()) < kSmallestButton - kSlack)
      found.push_back(fmt::format("{} is only {} x {}", path, button.Width(), button.Height()));
    const Rect box = button.ScreenBox(), screen = ui::Stage::Root().ScreenBox();
    // Two opposite corners, each moved inwards by the slack, stand for the whole box. Buttons in a
    // list are exempt because scrolling may leave them partly outside.
    if (!scrolls && !(screen.Contains(box.position + kSlack) && screen.Contains(box.End() - kSlack)))
      found.push_back(path + " is partly off the screen");
  }
};

}  // namespace

std::vector<std::string> FindBlemishes() {
  Inspector inspector;
  inspector.Visit(ui::Stage::Root(), "", false);
  return inspector.found;
}

}  // namespace plummet

/*
 * Finds widgets on the screen by a path of names and reads their text. The search walks down from
 * the stage's root through shown children only, so whatever lies under a hidden widget is not
 * found. FindShown and Shown narrow the matches to one.
 */
#include "platform/automation/ui_queries.h"

#include <algorithm>

#include "platform/ui/stage.h"
#include "platform/ui/widgets/text.h"

namespace plummet {
namespace {

std::vector<ui::Widget*> ShownChildren(ui::Widget& widget) {
  const ui::Panel* panel = widget.As<ui::Panel>();
  // A widget that is not a panel has no children to search.
  std::vector<ui::Widget*> children = panel ? panel->Children() : std::vector<ui::Widget*>();
  std::erase_if(children, [](const ui::Widget* child) { return !child->IsShown(); });
  return children;
}

void Search(ui::Widget& widget, std::string_view path, std::vector<ui::Widget*>& found) {
  const std::string_view first = path.substr(0, path.find('/'));
  // The parts need not be direct parent and child. For "Shop/Buy", a widget called Shop cuts the
  // path to "Buy" for everything below it, at any depth. A full match leaves the path alone, so
  // matches nested inside it are found too.
  if (widget.name == first || widget.ItemName() == first) {
    if (first == path) {
      found.push_back(&widget);
    } else {
      path.remove_prefix(first.size() + 1);
    }
  }
  for (ui::Widget* child : ShownChildren(widget)) Search(*child, path, found);
}

}  // namespace

std::vector<ui::Widget*> FindAllShown(std::string_view path) {
  std::vector<ui::Widget*> found;
  Search(ui::Stage::Root(), path, found);
  return found;
}

ui::Widget* FindShown(std::string_view path) {
  const std::vector<ui::Widget*> all = FindAllShown(path);
  // The last reachable match wins; if none is reachable, the last match is returned.
  const auto reached =
      std::find_if(all.rbegin(), all.rend(), [](ui::Widget* widget) { return IsReachable(*widget); });
  return reached != all.rend() ? *reached : all.empty() ? nullptr : all.back();
}

ui::Widget& Shown(std::string_view path) {
  ui::Widget* found = FindShown(path);
  if (!found) throw std::runtime_error("Nothing on the screen is \"" + std::string(path) + "\"");
  return *found;
}

Vec2 CenterOf(const ui::Widget& widget) { return widget.ScreenBox().Center(); }

std::string TextOf(ui::Widget& widget) {
  if (const ui::Text* text = widget.As<ui::Text>()) return text->ShownText();
  std::string all;
  for (ui::Widget* child : ShownChildren(widget)) {
    const std::string text = TextOf(*child);
    // Empty texts add no space: "Buy", "" and "50" give "Buy 50".
    if (!text.empty()) all += (all.empty() ? "" : " ") + text;
  }
  return all;
}

}  // namespace plummet

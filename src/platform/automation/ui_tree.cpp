/*
 * Walks the widget tree by recursion from the stage's root and turns it into nested JSON, leaving
 * out a hidden child together with all that lies below it. Text and reachability are worked out
 * afresh for each node, the latter by a hit test on the stage, and nothing is kept between calls.
 */
#include "platform/automation/ui_tree.h"

#include <nlohmann/json.hpp>

#include "platform/ui/stage.h"
#include "platform/ui/widgets/label.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/tree.h"

namespace plummet {
namespace {

// A label's text is that of its "title" child, which may be a label in turn, hence the recursion.
// A widget that is neither text nor label, or a label without a title, gives an empty string.
std::string ShownText(ui::Widget& widget) {
  if (const ui::Text* text = widget.As<ui::Text>()) return text->ShownText();
  const ui::Label* label = widget.As<ui::Label>();
  ui::Widget* title = label ? label->Find("title") : nullptr;
  return title ? ShownText(*title) : std::string();
}

Json Describe(ui::Widget& widget) {
  Json pages = Json::object(), children = Json::array();
  if (const ui::Panel* panel = widget.As<ui::Panel>()) {
    for (const auto& controller : panel->Controllers()) pages[controller->Name()] = controller->Page();
    for (ui::Widget* child : panel->Children()) {
      if (child->IsShown()) children.push_back(Describe(*child));
    }
  }
  const Rect box = widget.ScreenBox();
  Json node = {{"name", NameInTree(widget)},
               {"kind", widget.Kind()},
               {"rect", {box.position.x, box.position.y, box.size.x, box.size.y}},
               {"alpha", widget.Alpha()},
               {"grayed", widget.IsGrayed()},
               {"text", ShownText(widget)},
               {"icon", widget.GetIcon()},
               {"pages", std::move(pages)},
               {"hit", IsReachable(widget)},
               {"children", std::move(children)}};
  // "value" and "expanded" exist only on sliders and on tree entries with children, so a reader
  // has to check for the key first.
  if (const ui::Slider* slider = widget.As<ui::Slider>()) node["value"] = slider->GetValue();
  const ui::TreeNode* entry = ui::Tree::NodeOf(widget);
  if (entry && entry->ChildCount() > 0) node["expanded"] = entry->IsExpanded();
  return node;
}

}  // namespace

Json DescribeUi() { return Describe(ui::Stage::Root()); }

std::string NameInTree(const ui::Widget& widget) {
  return widget.name.empty() ? widget.ItemName() : widget.name;
}

bool IsReachable(const ui::Widget& widget) {
  const Vec2 center = widget.ScreenBox().Center();
  // A centre outside the window counts as out of reach without asking the stage: on a 540 wide
  // screen, a widget centred at x = 600 is unreachable even if its left part shows.
  const ui::Widget* hit =
      Rect{Vec2(0), Application::Get().screenSize}.Contains(center) ? ui::Stage::WidgetAt(center) : nullptr;
  return hit && hit->IsInside(widget);
}

}  // namespace plummet

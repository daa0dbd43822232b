/*
 * Measures the shown children with their gaps and centres the run; a new gap, size or set of
 * children lays it out again.
 */
#include "platform/ui/widgets/group.h"

namespace plummet::ui {

void Group::SetGap(float gap) {
  gap_ = gap;
  OnChildrenChanged();
}

void Group::OnChildrenChanged() {
  std::vector<Widget*> row = Children();
  std::erase_if(row, [](const Widget* child) { return !child->IsShown(); });
  // Starting one gap short makes up for the gap added after the last child: widths 30 and 50 with
  // gap 10 give 90.
  float width = -gap_;
  for (const Widget* child : row) width += child->Width() + gap_;

  float x = (Width() - width) / 2;
  for (Widget* child : row) {
    child->SetTopLeft({x, child->Box().position.y});
    x += child->Width() + gap_;
  }
}

void Group::OnResized(Vec2 change) {
  Panel::OnResized(change);
  OnChildrenChanged();
}

}  // namespace plummet::ui

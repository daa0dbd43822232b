/*
 * Lays out the shown children line by line and tells the scroller how far the content exceeds the
 * box. A touch records where the finger is, moves claim the drag and hold the scroller once they
 * go far enough along the axis, and Advance lets go when no finger is down. Layout ignores the
 * scroll position, which is applied only through ContentToLocal.
 */
#include "platform/ui/widgets/list.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/ui/packages.h"
#include "platform/ui/stage/touches.h"
#include "platform/ui/widgets/button.h"

namespace plummet::ui {
namespace {

// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 24;

using Line = std::span<Widget* const>;

// The first of the children that share a line.
Line FirstLine(Line children, const ListLayout& layout, float room) {
  if (layout.flow != Flow::Grid) return layout.flow == Flow::Row ? children : children.first(1);
  size_t count = 1;
  // The first child is taken whatever its width, so a line is never empty and the layout loop
  // always moves on. Three widths of 100 with gap 10 in a room of 215 put two on the line: 210
  // fits, 320 does not.
  for (float used = children[0]->Width(); count < children.size(); ++count) {
    used += layout.gap.x + children[count]->Width();
    if (used > room + 0.5f) break;
  }
  return children.first(count);
}

Vec2 SizeOf(Line line, float gap) {
  Vec2 size{-gap, 0};
  for (const Widget* child : line) size = {size.x + gap + child->Width(), std::max(size.y, child->Height())};
  return size;
}

}  // namespace

List::List() {
  opaque = clip = true;
  OnFirst(Event::TouchBegin, this, [this](EventInfo& touch) { OnTouchBegin(touch); });
  OnFirst(Event::TouchMove, this, [this](EventInfo& touch) { OnTouchMove(touch); });
  OnFirst(Event::Click, this, [this](EventInfo& click) { SelectClicked(click); });
}

void List::SetLayout(const ListLayout& layout) {
  layout_ = layout;
  OnChildrenChanged();
}

Widget& List::AddRow() { return Add(Packages::Create(rowUrl)); }

// The child is kept rather than its index, so the answer follows it when its siblings change.
int List::SelectedIndex() const { return selected_ ? IndexOf(*selected_) : -1; }

void List::SetSelectedIndex(int index) {
  selected_ = index >= 0 && index < ChildCount() ? &ChildAt(index) : nullptr;
  for (Widget* child : Children()) {
    if (Button* button = child->As<Button>()) button->SetSelected(child == selected_.Get());
  }
}

Widget* List::RowAround(Widget* inside) const {
  for (Widget* widget = inside; widget; widget = widget->Parent()) {
    if (widget->Parent() == this) return widget;
  }
  return nullptr;
}

void List::SelectClicked(const EventInfo& click) {
  if (const Widget* row = RowAround(click.origin)) SetSelectedIndex(IndexOf(*row));
}

void List::ScrollTo(Vec2 position, bool animated) {
  scroller_.MoveTo(glm::dot(position, Axis()), animated);
  ReportScroll();
}

void List::ScrollToShow(const Widget& child, bool animated) {
  // The max brings the child's end into view and the min then its start, which wins when the child
  // is larger than the box. In a box of 100 at position 0, a child from 120 to 150 gives 50.
  ScrollTo(glm::min(glm::max(ScrollPosition(), child.Box().End() - Size()), child.Box().position), animated);
}

void List::OnChildrenChanged() {
  std::vector<Widget*> shown = Children();
  std::erase_if(shown, [](const Widget* child) { return !child->IsShown(); });
  const Vec2 before{layout_.padding.x, layout_.padding.y}, after{layout_.padding.z, layout_.padding.w};
  const Vec2 room = Size() - before - after;

  // One gap short, so that the first line gets none above it; with no lines it stays negative,
  // hence the max with 0 below.
  Vec2 used{0, -layout_.gap.y};
  for (Line rest = shown; !rest.empty();) {
    const Line line = FirstLine(rest, layout_, room.x);
    const Vec2 size = SizeOf(line, layout_.gap.x);
    const float height = layout_.flow == Flow::Row ? room.y : size.y;
    // Only spare width is shared out by the alignment; a line wider than the room starts at the
    // left padding.
    Vec2 pen =
        before + Vec2(std::max(room.x - size.x, 0.0f) * ShareOf(layout_.align), used.y + layout_.gap.y);
    for (Widget* child : line) {
      child->SetTopLeft(pen + Vec2(0, (height - child->Height()) / 2));
      pen.x += child->Width() + layout_.gap.x;
    }
    used = {std::max(used.x, size.x), used.y + layout_.gap.y + size.y};
    rest = rest.subspan(line.size());
  }
  contentSize_ = before + glm::max(used, 0.0f) + after;
  // Content smaller than the box gives a negative range, which the scroller takes as 0.
  scroller_.SetRange(glm::dot(contentSize_ - Size(), Axis()));
}

void List::OnResized(Vec2 change) {
  Panel::OnResized(change);
  OnChildrenChanged();
}

// A touch that catches a coasting list only stops it.
void List::OnTouchBegin(const EventInfo& touch) {
  touchedAt_ = ScreenToLocal(touch.position);
  // Asked before Stop, which clears the speed that tells coasting.
  if (scroller_.IsCoasting()) Touches::Get().CancelClick();
  scroller_.LetGo();
  scroller_.Stop();
}

void List::OnTouchMove(const EventInfo& touch) {
  const Vec2 moved = ScreenToLocal(touch.position) - touchedAt_;
  const float along = glm::dot(moved, Axis());
  if (!scroller_.IsHeld()) {
    // The way along the axis must pass both the threshold and half of the whole movement: 30 along
    // with 80 across is about 85 long, so it is no scroll.
    const bool meant = std::abs(along) > std::max(kDragThreshold, glm::length(moved) / 2);
    if (!meant || !scrollsByTouch || scroller_.Range() == 0 || !Touches::Get().ClaimDrag()) return;
    scroller_.Hold();
  }
  // Left alone until the drag is claimed, so the first DragBy gets the whole way since the touch
  // began.
  touchedAt_ += moved;
  scroller_.DragBy(-along);
}

void List::Advance(float seconds) {
  Panel::Advance(seconds);
  // Comes before the scroller's own step, so that coasting starts in the same frame.
  if (!Touches::Get().IsDown()) scroller_.LetGo();
  scroller_.Advance(seconds);
  ReportScroll();
}

void List::ReportScroll() {
  if (std::exchange(reportedPosition_, scroller_.Position()) != scroller_.Position()) Emit(Event::Scroll);
}

}  // namespace plummet::ui

/*
 * Keeps a panel's children in one list that owns them, sorted by their order, and walks it for
 * drawing, touches, names and changes of stage. A child enters through AddAt, which takes it from
 * its former owner, and leaves through Release, which hands the ownership on. Drawing goes from
 * front to back of the list and touches from back to front, so what is drawn last is hit first.
 * Loops that may set off changes to the list walk a snapshot and check that the child is still
 * there.
 */
#include "platform/ui/panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "platform/ui/paint/brush.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/shape.h"

namespace plummet::ui {
namespace {

template <class T>
T* Named(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
  // The last, because a layout's own replace those of the item that it extends.
  for (auto one = all.rbegin(); one != all.rend(); ++one) {
    if ((*one)->Name() == name) return one->get();
  }
  return nullptr;
}

}  // namespace

void Panel::AddAt(Widget& child, int index) {
  // Refused before anything moves, so a throw leaves both trees as they were.
  if (IsDisposed() || child.IsDisposed() || IsInside(child)) {
    throw std::logic_error(fmt::format("\"{}\" cannot be added to \"{}\"", child.name, name));
  }
  // A move within the panel skips Stage::Take, which would clear the child's pin_. The index
  // counts without the child: moving A in A, B, C to index 2 puts it after C.
  if (child.parent_ == this) {
    Insert(Release(child), index);
    return;
  }
  // A move within the stage is not a removal from it.
  Insert(Stage::Take(child), index);
  if (child.onStage_ != onStage_) child.SetOnStage(onStage_);
}

void Panel::Insert(std::unique_ptr<Widget> child, int index) {
  // Children stay sorted by order; the index only places the child among its peers.
  const int order = child->order_;
  // The two searches bound the run of children with the same order, and the wanted place is
  // clamped into it. With orders 0, 0, 1, 1, a child of order 1 at index 0 lands at 2.
  const auto first = std::partition_point(children_.begin(), children_.end(),
                                          [order](const auto& other) { return other->order_ < order; });
  const auto last = std::partition_point(first, children_.end(),
                                         [order](const auto& other) { return other->order_ <= order; });
  const auto wanted = children_.begin() + std::clamp(index, 0, ChildCount());
  child->parent_ = this;
  children_.insert(std::clamp(wanted, first, last), std::move(child));
  // Comes last, when the list and parent_ agree again.
  OnChildrenChanged();
}

// The child must be one of children_, as IndexOf's -1 is no place in the list. The caller owns the
// result, and dropping it destroys the widget.
std::unique_ptr<Widget> Panel::Release(Widget& child) {
  const auto slot = children_.begin() + IndexOf(child);
  std::unique_ptr<Widget> released = std::move(*slot);
  children_.erase(slot);
  child.parent_ = nullptr;
  OnChildrenChanged();
  return released;
}

void Panel::RemoveChildren() {
  for (Widget* child : Children()) {
    // An earlier removal may have led to this one moving to another parent, where it is left
    // alone.
    if (child->parent_ == this) child->RemoveFromParent();
  }
}

void Panel::DisposeChildren() {
  for (Widget* child : Children()) {
    if (child->parent_ == this) child->Dispose();
  }
}

int Panel::IndexOf(const Widget& child) const {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Widget>::get);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

std::vector<Widget*> Panel::Children() const {
  std::vector<Widget*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

// "a.b.c" looks for "a" here and for "b.c" in what it finds. Only the first "a" is tried, even if
// a later one would have the rest.
Widget* Panel::FindPath(std::string_view path) const {
  const size_t dot = path.find('.');
  Widget* child = FindChild(path.substr(0, dot));
  if (!child || dot == path.npos) return child;
  const Panel* panel = child->As<Panel>();
  return panel ? panel->FindPath(path.substr(dot + 1)) : nullptr;
}

Widget* Panel::FindChild(std::string_view childName) const {
  // Direct children come first, so they win over those of the same name inside nameless wrappers.
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  for (const auto& child : children_) {
    const Panel* wrapper = child->name.empty() && child->url_.empty() ? child->As<Panel>() : nullptr;
    if (Widget* found = wrapper ? wrapper->FindChild(childName) : nullptr) return found;
  }
  return nullptr;
}

Controller* Panel::FindController(std::string_view wanted) const { return Named(controllers_, wanted); }
Transition* Panel::FindTransition(std::string_view wanted) const { return Named(transitions_, wanted); }

Controller& Panel::GetController(std::string_view wanted) const {
  Controller* found = FindController(wanted);
  if (!found) ThrowMissing("controller", wanted);
  return *found;
}

Transition& Panel::GetTransition(std::string_view wanted) const {
  Transition* found = FindTransition(wanted);
  if (!found) ThrowMissing("transition", wanted);
  return *found;
}

// Added last, it is the one found if an earlier controller has the same name. The reference
// outlasts growth of the list, which holds only pointers.
Controller& Panel::AddController(std::string controllerName, std::vector<std::string> pages) {
  return *controllers_.emplace_back(
      std::make_unique<Controller>(std::move(controllerName), std::move(pages)));
}

void Panel::ThrowMissing(std::string_view what, std::string_view wanted) const {
  throw std::runtime_error(
      fmt::format("{} has no fitting {} \"{}\"", Url().empty() ? '"' + name + '"' : Url(), what, wanted));
}

Widget* Panel::HitTest(Vec2 local) {
  const bool inside = Widget::HitTest(local) != nullptr;
  // Without clipping, children that reach beyond the panel's box can still be hit there.
  if (clip && !inside) return nullptr;
  const Vec2 point = ContentToLocal().Inverse()(local);
  const auto hit = [&](Widget& child) { return child.HitTest(child.ToParent().Inverse()(point)); };
  // Ends the search for the whole panel, itself included, even if it is opaque.
  if (hole && hole->IsShown() && hit(*hole)) return nullptr;
  // A child that answers null, such as a panel touched on an empty part, lets the search go on to
  // those below it.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Widget* found = (*child)->touchable && (*child)->IsShown() ? hit(**child) : nullptr) return found;
  }
  return opaque && inside ? this : nullptr;
}

void Panel::Advance(float seconds) {
  for (const auto& transition : transitions_) transition->Advance(seconds);
}

void Panel::Paint(const Brush& brush) {
  // Only a clipped panel can be skipped by its box, since otherwise children may show outside it.
  if (clip && !brush.CanSee({Vec2(0), Size()})) return;
  // The clip is taken before ContentToLocal comes in, so scrolling moves the children and not the
  // edges.
  Brush content = clip ? brush.Within(brush.toScreen.Around({Vec2(0), Size()})) : brush;
  content.toScreen = brush.toScreen * ContentToLocal();
  if (hole && hole->IsShown()) return PaintAroundHole(content);
  for (const auto& child : children_) child->Draw(content);
}

// The children are drawn in the four strips around the hole's box. Within it, each shape lends its colour to
// the hole's picture drawn inside out, which gives a soft rim and needs no stencil.
void Panel::PaintAroundHole(const Brush& content) {
  const Rect exact = (content.toScreen * hole->ToParent()).Around({Vec2(0), hole->Size()});
  // Whole pixels let the strips and the rim meet without a gap or overlap: a position of 10.3 and
  // a size of 20.4 give 10 to 30.
  const Vec2 first = glm::floor(exact.position + 0.5f), size = glm::round(exact.size), end = first + size;
  const Vec2 far = content.clip.End();
  const Rect strips[] = {{Vec2(0), {far.x, first.y}},
                         {{0, first.y}, {first.x, size.y}},
                         {{end.x, first.y}, {far.x - end.x, size.y}},
                         {{0, end.y}, {far.x, far.y - end.y}}};
  for (const auto& child : children_) {
    if (child.get() == hole.Get() || !child->IsShown()) continue;
    for (const Rect& strip : strips) child->Draw(content.Within(strip));
    // Other kinds of children simply end at the edge of the hole's box.
    if (const Shape* shape = child->As<Shape>()) {
      Brush rim = content.Within({first, size});
      // The cutout carries the shape's whole transparency, because it is the hole that is drawn
      // here and not the shape.
      rim.cutout = shape->color.WithAlpha(shape->color.a * shape->Alpha());
      hole->Draw(rim);
    }
  }
}

void Panel::OnResized(Vec2 change) {
  for (Widget* child : Children()) {
    // Stage::Take clears pin_, so a child from another parent does not bring its old one along.
    if (child->pin_ != Relation::None) child->Answer(child->pin_, change);
  }
}

// Listeners may add and remove widgets meanwhile, so each child is brought to its parent's state of the
// moment.
void Panel::SetOnStage(bool onStage) {
  Widget::SetOnStage(onStage);
  for (const auto& transition : transitions_) {
    // Of transitions that share a name, only the one that FindTransition gives is told.
    if (onStage && FindTransition(transition->Name()) == transition.get()) transition->OnStageEntered();
  }
  for (Widget* child : Children()) {
    if (child->parent_ == this && child->onStage_ != onStage_) child->SetOnStage(onStage_);
  }
}

void Panel::DisposeContent() {
  // Transitions stop first, while the children are still there.
  for (const auto& transition : transitions_) transition->Stop();
  DisposeChildren();
}

}  // namespace plummet::ui

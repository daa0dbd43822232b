/*
 * Handles a widget's life, size and transforms. SetSize tells the followers, and Answer resizes
 * them through SetSize in turn, so a change travels along chains of them. ToParent builds the
 * local transform, which ToScreen multiplies up through the ancestors and Draw multiplies down
 * through the brush.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/graveyard.h"
#include "platform/core/time.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/panel.h"
#include "platform/ui/stage.h"

namespace plummet::ui {
namespace {

// A change this recent is taken for a running animation, during which sprites are not made anew.
bool IsRecent(int64_t frame) { return Time::Frame() - frame < 2; }

Vec2 Direction(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole string comes back.
std::string Widget::ItemName() const { return url_.substr(url_.rfind('/') + 1); }

bool Widget::IsInside(const Widget& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Widget::RemoveFromParent() {
  if (parent_) Stage::Keep(Stage::Take(*this));
  if (onStage_ && this != &Stage::Root() && this != &Stage::Backdrop()) SetOnStage(false);
}

void Widget::Dispose() {
  if (disposed_) return;
  if (this == &Stage::Root() || this == &Stage::Backdrop())
    throw std::logic_error("The stage cannot be disposed");
  // Set before any event goes out, so a listener that disposes it again returns at once.
  disposed_ = true;
  RemoveFromParent();
  Emit(Event::Disposed);
  DisposeContent();
  Retire();
  // A widget may be disposed from its own listener, so its memory has to outlast the calls still
  // running on it.
  FreeAtFrameEnd(Stage::Take(*this));
}

void Widget::SetOnStage(bool onStage) {
  onStage_ = onStage;
  if (onStage) Stage::Get().arrived_ = true;
  Emit(onStage ? Event::AddedToStage : Event::RemovedFromStage);
}

void Widget::CenterIn(Vec2 parentSize) {
  // A 140 wide widget in a 100 wide parent would start at -20 and is held at 0.
  SetTopLeft(glm::max(glm::round((parentSize - size_) * 0.5f), 0.0f));
}

void Widget::SetSize(Vec2 size) {
  size = glm::max(size, 0.0f);
  // An unchanged size stops here, so followers that did not grow pass nothing on.
  if (size == size_) return;
  const Vec2 change = size - size_;
  size_ = size;
  if (onStage_) resizedInFrame_ = Time::Frame();
  OnResized(change);
  std::erase_if(followers_, [](const auto& entry) { return !entry.first; });
  // Loops over a copy, since listeners may add followers meanwhile, and checks each handle again,
  // since they may also dispose one.
  for (const auto& [follower, relation] : std::map(followers_)) {
    if (follower) follower->Answer(relation, change);
  }
  TellParent();
  Emit(Event::Resized);
}

bool Widget::IsResizing() const { return IsRecent(resizedInFrame_); }

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
  pivot_ = pivot;
  anchored_ = asAnchor;
  TellParent();
}

void Widget::SetScale(Vec2 scale) {
  if (onStage_ && scale != scale_) scaledInFrame_ = Time::Frame();
  scale_ = scale;
}

void Widget::HoldScale() { scaledInFrame_ = Time::Frame(); }

void Widget::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) TellParent();
}

void Widget::HideForPage(bool hide) {
  // A count, not a flag: when two pages hide it, both must let go before it shows. Calls must
  // therefore come in pairs.
  hidingPages_ += hide ? 1 : -1;
  TellParent();
}

void Widget::SetSortingOrder(int order) {
  if (std::exchange(order_, order) != order && parent_) parent_->Add(*this);
}

void Widget::TellParent() {
  if (parent_) parent_->OnChildrenChanged();
}

Affine Widget::ToParent() const {
  const Vec2 down = Direction(rotation_ + skew_.x);
  Affine turned{Direction(rotation_ + skew_.y) * scale_.x, Vec2(-down.y, down.x) * scale_.y};
  const Vec2 pivot = pivot_ * size_;
  // Moves the origin so that the pivot stays put: in a 100 by 50 box with a central pivot and
  // scale 2, (50, 25) lands on (100, 50), so the origin shifts by (-50, -25).
  turned.origin = Box().position + (pivot - turned(pivot));
  return turned;
}

Affine Widget::ToScreen() const {
  return parent_ ? parent_->ToScreen() * parent_->ContentToLocal() * ToParent() : ToParent();
}

void Widget::Follow(Widget& target, Relation relation) { target.followers_[this] = relation; }

void Widget::Answer(Relation relation, Vec2 change) {
  const auto has = [&](Relation part) { return (relation | part) == relation ? 1.0f : 0.0f; };
  // With both the middle and the height, the near edge follows the middle and the far edge the far one.
  const Vec2 halves = Vec2(has(Relation::Center), has(Relation::Middle)) * 0.5f;
  // For a change of 100, Center alone shifts by 50 and Right by 100. Center with Width shifts by
  // 50 and grows by 50, so the near edge moves 50 and the far edge 100.
  const Vec2 growth = change * Vec2(has(Relation::Width), has(Relation::Height)) * (1.0f - halves);
  Vec2 shift = change * (Vec2(has(Relation::Right), has(Relation::Bottom)) + halves);
  // An anchored position is the pivot's, so it also moves by the pivot's share of the growth;
  // otherwise the box's corner would slip.
  if (anchored_) shift += growth * pivot_;
  drift_ = {drift_.position + shift, drift_.size + growth};
  position_ += shift;
  SetSize(size_ + growth);
}

Widget* Widget::HitTest(Vec2 local) { return Rect{Vec2(0), size_}.Contains(local) ? this : nullptr; }

void Widget::Draw(const Brush& parent) {
  const bool flat = scale_.x == 0 || scale_.y == 0;
  // The pass that orders pictures ahead goes into what is about to fade in.
  const bool unseen = !IsShown() || flat || (alpha_ <= 0 && !parent.ordersOnly);
  // Only a brush with a painter skips the unseen; one without still reaches Paint.
  if (unseen && parent.painter) return;
  Brush brush = parent;
  brush.toScreen = parent.toScreen * ToParent();
  brush.alpha *= std::min(alpha_, 1.0f);
  brush.grayed |= grayed_;
  // A scale set in frame 10 is left out of the density in frames 10 and 11 and counts from 12 on.
  // The floor of 0.01 keeps the factor above zero.
  if (!IsRecent(scaledInFrame_)) brush.density *= std::max({std::abs(scale_.x), std::abs(scale_.y), 0.01f});
  Paint(brush);
}

}  // namespace plummet::ui

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/ui/events.h"
#include "platform/ui/paint/affine.h"

namespace plummet::ui {

class Panel;
struct Brush;

// How a widget answers a change in another's size: by moving with its centre or far edge, or by growing. The
// centre and the width together, or the middle and the height, keep it between the centre and the far edge.
enum class Relation {
  None = 0,
  Center = 1,
  Right = 2,
  Width = 4,
  Middle = 8,
  Bottom = 16,
  Height = 32,
  Size = Width | Height,
};
constexpr Relation operator|(Relation a, Relation b) {
  return static_cast<Relation>(static_cast<int>(a) | static_cast<int>(b));
}

// Anything in the UI. Widgets come from Make or Packages::Create; the parent owns each, or the stage while it
// has none, and everybody else holds a Handle. One that is no longer wanted must be disposed.
//
// Its own coordinates run from (0, 0) at the top left of its box to Size(), whatever the pivot.
class Widget : public Tracked {
 public:
  Widget() = default;
  Widget(const Widget&) = delete;

  std::string name;
  // A touch passes through a widget that is not touchable, and through all inside it.
  bool touchable = true;
  // Whether an input inside it can take the keyboard.
  bool focusable = true;
  // False lets the touches on it, and on all inside it, reach the 3D scene as well.
  bool blocksScene = true;

  // "ui://Package/item" and "item"; empty when it was not made from an item.
  const std::string& Url() const { return url_; }
  std::string ItemName() const;
  // As layouts write it: "panel", "button", "text" ...
  virtual std::string_view Kind() const = 0;

  // Null when the widget is of another class.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }

  Panel* Parent() const { return parent_; }
  bool IsOnStage() const { return onStage_; }
  // Itself included.
  bool IsInside(const Widget& ancestor) const;
  // It lives on, for a later Panel::Add.
  void RemoveFromParent();
  // Takes it and all inside it out of the UI now; the memory goes when the frame ends.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  // In the parent: the top left of the unscaled box, or the pivot when that is the anchor.
  Vec2 Position() const { return position_; }
  float X() const { return position_.x; }
  float Y() const { return position_.y; }
  void SetPosition(Vec2 position) { position_ = position; }
  void SetX(float x) { position_.x = x; }
  void SetY(float y) { position_.y = y; }
  // The unscaled box in the parent, whatever the anchor.
  Rect Box() const { return {position_ - AnchorOffset(), size_}; }
  void SetTopLeft(Vec2 corner) { position_ = corner + AnchorOffset(); }
  // In the middle of a parent of this size, but never beyond its top or left edge.
  void CenterIn(Vec2 parentSize);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  // The point that scale, skew and rotation hold still, in shares of the size. Position() stays as it is.
  Vec2 Pivot() const { return pivot_; }
  bool IsPivotAnchor() const { return anchored_; }
  void SetPivot(Vec2 pivot, bool asAnchor = false);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  // Counts the scale as animated in this frame, as when it changes: an animation holds it at its start.
  void HoldScale();
  // Degrees, clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  // Degrees by which the upright axis (x) and the level axis (y) turn: (0, 180) mirrors left and right.
  Vec2 Skew() const { return skew_; }
  void SetSkew(Vec2 degrees) { skew_ = degrees; }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool IsGrayed() const { return grayed_; }
  void SetGrayed(bool grayed) { grayed_ = grayed; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible, and not hidden by a controller's page. Ancestors are not asked.
  bool IsShown() const { return visible_ && hidingPages_ == 0; }
  // Siblings of a higher order stay above, whenever they were added.
  int SortingOrder() const { return order_; }
  void SetSortingOrder(int order);

  // A text's text or a label's title; a picture's or a loader's URL or a label's icon. Others have neither.
  virtual std::string GetText() const { return {}; }
  virtual void SetText(const std::string& /*text*/) {}
  virtual std::string GetIcon() const { return {}; }
  virtual void SetIcon(const std::string& /*url*/) {}

  // Between its own coordinates and window pixels.
  Vec2 LocalToScreen(Vec2 local) const { return ToScreen()(local); }
  Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().Inverse()(pixels); }
  Rect ScreenBox() const { return ToScreen().Around({Vec2(0), size_}); }
  Affine ToParent() const;
  Affine ToScreen() const;

  // From now on it answers each change in the target's size; a second call replaces the relation.
  void Follow(Widget& target, Relation relation);
  // The same for its parent, until it leaves that parent.
  void Pin(Relation relation) { pin_ = relation; }
  // How far following has moved and grown it, which a layout's own numbers do not know.
  const Rect& Drift() const { return drift_; }

  // A listener is dropped with its owner, and with the widget.
  void On(Event event, Owner owner, Listener listener);
  void OnClick(Owner owner, Listener listener) { On(Event::Click, owner, std::move(listener)); }
  // Is called before those added with On.
  void OnFirst(Event event, Owner owner, Listener listener);
  void Off(Event event, Owner owner);
  // Emit calls its listeners; Bubble goes on with each ancestor's until one stops it.
  void Emit(Event event, EventInfo info = {});
  void Bubble(Event event, EventInfo info = {});

  // The topmost touchable widget, this or one inside it, at a point of its own coordinates.
  virtual Widget* HitTest(Vec2 local);
  // Draws it with its placement, alpha and grayness on top of the parent's.
  void Draw(const Brush& parent);

 protected:
  // For classes of the game; the base versions do nothing. Once, when the item's children all stand.
  virtual void OnBuilt() {}
  // Every frame while it is on the stage, visible or not. Once it has failed, no more.
  virtual void OnUpdate() {}

  // For the kinds of widget.
  virtual void Advance(float /*seconds*/) {}
  virtual void Paint(const Brush& /*brush*/) {}
  virtual void OnResized(Vec2 /*change*/) {}
  virtual void SetOnStage(bool onStage);
  virtual void DisposeContent() {}
  // Whether its size changed within the last few frames.
  bool IsResizing() const;
  // Whether anybody listens through On.
  bool IsListenedTo(Event event) const;

 private:
  friend class Builder;
  friend class Panel;
  friend class Stage;
  friend class Touches;

  struct Listeners {
    Signal<EventInfo&> first;
    Signal<EventInfo&> rest;
  };
  static constexpr int64_t kNever = -1000;

  Vec2 AnchorOffset() const { return anchored_ ? pivot_ * size_ : Vec2(0); }
  void Answer(Relation relation, Vec2 change);
  void Deliver(Event event, EventInfo& info);
  void TellParent();
  void HideForPage(bool hide);

  std::string url_;
  Panel* parent_ = nullptr;
  Vec2 position_{0};
  Vec2 size_{0};
  Vec2 pivot_{0};
  Vec2 scale_{1};
  Vec2 skew_{0};
  float rotation_ = 0;
  float alpha_ = 1;
  int order_ = 0;
  int hidingPages_ = 0;
  bool anchored_ = false;
  bool visible_ = true;
  bool grayed_ = false;
  bool onStage_ = false;
  bool disposed_ = false;
  bool updateFailed_ = false;
  int64_t scaledInFrame_ = kNever;
  int64_t resizedInFrame_ = kNever;
  Relation pin_ = Relation::None;
  Rect drift_;
  std::map<Handle<Widget>, Relation> followers_;
  std::map<Event, Listeners> listeners_;
};

// Hands a new widget to the stage's keeping.
Widget& Adopt(std::unique_ptr<Widget> widget);

// A new widget without a parent.
template <class T, class... Args>
T& Make(Args&&... args) {
  return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace plummet::ui

#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ui/controller.h"
#include "platform/ui/transition.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

// A widget that holds others, the later ones above the earlier, with the controllers and transitions of its
// layout. Every component of a package is one.
class Panel : public Widget {
 public:
  std::string_view Kind() const override { return "panel"; }

  // Whether it takes the touches on its empty parts. Off at first, but for buttons and lists.
  bool opaque = false;
  // Whether children are cut off at its edges.
  bool clip = false;
  // A child that is not drawn but, while it is shown, cut out of the others; touches pass through it.
  Handle<Widget> hole;

  // Takes the child from wherever it is and puts it on top of those of its sorting order.
  template <std::derived_from<Widget> T>
  T& Add(T& child) {
    AddAt(child, ChildCount());
    return child;
  }
  void AddAt(Widget& child, int index);
  // The children live on without a parent.
  void RemoveChildren();
  void DisposeChildren();

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // An index out of range throws.
  Widget& ChildAt(int index) const { return *children_.at(index); }
  // -1 for a stranger.
  int IndexOf(const Widget& child) const;
  // A snapshot, so the panel may change while it is walked.
  std::vector<Widget*> Children() const;

  // By names joined with "."; null when there is none or it is not a T. The children of a panel that has
  // neither a name nor an item count as its parent's.
  template <class T = Widget>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(FindPath(path));
  }
  // The same, but throws, naming the path.
  template <class T = Widget>
  T& Get(std::string_view path) const {
    T* found = Find<T>(path);
    if (!found) ThrowMissing("child", path);
    return *found;
  }

  // Find gives null and Get throws when there is none of that name.
  Controller* FindController(std::string_view name) const;
  Controller& GetController(std::string_view name) const;
  Controller& AddController(std::string name, std::vector<std::string> pages);
  const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers_; }
  Transition* FindTransition(std::string_view name) const;
  Transition& GetTransition(std::string_view name) const;

  // From the coordinates that the children are placed in to its own: a list's scroll, a button's press.
  virtual Affine ContentToLocal() const { return {}; }
  Widget* HitTest(Vec2 local) override;

 protected:
  // A child came, went, or changed its size or visibility.
  virtual void OnChildrenChanged() {}

  void Advance(float seconds) override;
  void Paint(const Brush& brush) override;
  void OnResized(Vec2 change) override;
  void SetOnStage(bool onStage) override;
  void DisposeContent() override;

 private:
  friend class Builder;
  friend class Stage;
  friend class Widget;

  Widget* FindPath(std::string_view path) const;
  Widget* FindChild(std::string_view name) const;
  void Insert(std::unique_ptr<Widget> child, int index);
  std::unique_ptr<Widget> Release(Widget& child);
  void PaintAroundHole(const Brush& content);
  [[noreturn]] void ThrowMissing(std::string_view what, std::string_view name) const;

  std::vector<std::unique_ptr<Widget>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
};

}  // namespace plummet::ui

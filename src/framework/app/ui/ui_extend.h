#pragma once

#include <functional>

#include "platform/ui/packages.h"

namespace plummet {

// Placing widgets by the edges and centres of their scaled boxes, in their parents' coordinates, and a few
// other small things done to widgets.
class SUIExtend {
  using Widget = ui::Widget;

 public:
  static float GetLeftX(const Widget& node) { return node.X() + Reach(node, kTopLeft).x; }
  static float GetCenterX(const Widget& node) { return GetLocalCenterXY(node).x; }
  static float GetRightX(const Widget& node) { return GetFromRightX(node, node.X()); }
  static float GetTopY(const Widget& node) { return node.Y() + Reach(node, kTopLeft).y; }
  static float GetCenterY(const Widget& node) { return GetLocalCenterXY(node).y; }
  static float GetBottomY(const Widget& node) { return GetFromBottomY(node, node.Y()); }
  static Vec2 GetLocalCenterXY(const Widget& node) { return node.Position() + Reach(node, kCenter); }

  // The position that would put the centre or the far edge there.
  static float GetToCenterX(const Widget& node, float x) { return x - Reach(node, kCenter).x; }
  static float GetToCenterY(const Widget& node, float y) { return y - Reach(node, kCenter).y; }
  static float GetToRightX(const Widget& node, float x) { return x - Reach(node, kBottomRight).x; }
  static float GetToBottomY(const Widget& node, float y) { return y - Reach(node, kBottomRight).y; }
  // Where the far edge would be at that position.
  static float GetFromRightX(const Widget& node, float x) { return x + Reach(node, kBottomRight).x; }
  static float GetFromBottomY(const Widget& node, float y) { return y + Reach(node, kBottomRight).y; }

  static void SetToCenter(Widget& node, float x, float y) { Place(node, kCenter, {x, y}); }
  static void SetToCenterTop(Widget& node, float x, float y) { Place(node, {0.5f, 0}, {x, y}); }
  static void SetToCenterBottom(Widget& node, float x, float y) { Place(node, {0.5f, 1}, {x, y}); }
  static void SetToLeftTop(Widget& node, float x, float y) { Place(node, kTopLeft, {x, y}); }
  static void SetToLeftBottom(Widget& node, float x, float y) { Place(node, {0, 1}, {x, y}); }
  static void SetToLeft(Widget& node, float x) { node.SetX(x - Reach(node, kTopLeft).x); }
  static void SetToRight(Widget& node, float x) { node.SetX(GetToRightX(node, x)); }
  static void SetToCenter(Widget& node, const Widget& target) {
    Place(node, kCenter, GetLocalCenterXY(target));
  }
  static void SetLocalCenterXY(Widget& node, Vec2 point) { Place(node, kCenter, point); }

  // The point at these shares of the node's size, in the target's own coordinates.
  static Vec2 ConvertToTargetXY(const Widget& node, const Widget& target, float pivotX = 0.5f,
                                float pivotY = 0.5f);

  // A component without that controller is left alone, and shows no page.
  static ui::Panel& ApplyControllerPage(ui::Panel& component, std::string_view controller,
                                        std::string_view page);
  static bool IsControllerPage(const ui::Panel& component, std::string_view controller,
                               std::string_view page);

  template <class T = Widget>
  static T& AddChildWithURL(ui::Panel& target, std::string_view url) {
    return target.Add(ui::Packages::Create<T>(url));
  }
  // The same, but made as a class of the game's.
  template <class T>
  static T& AddChildWithURLAs(ui::Panel& target, std::string_view url) {
    return target.Add(ui::Packages::CreateAs<T>(url));
  }

  // Clicks that come within the interval of the last accepted one are ignored. A missing button is logged.
  static Widget* AddButtonClick(Widget* button, Owner owner, std::function<void()> callback,
                                float clickInterval = 0);

 private:
  static constexpr Vec2 kTopLeft{0, 0};
  static constexpr Vec2 kCenter{0.5f, 0.5f};
  static constexpr Vec2 kBottomRight{1, 1};

  // From the node's position to the point at these shares of its box.
  static Vec2 Reach(const Widget& node, Vec2 share);
  static void Place(Widget& node, Vec2 share, Vec2 at) { node.SetPosition(at - Reach(node, share)); }
};

}  // namespace plummet

#pragma once

#include <functional>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/panel.h"

namespace plummet {

// Lets the finger carry a widget about the screen. On release it snaps to the nearer side and, under a key
// that is not blank, remembers the place across runs. The widget owns the tool.
class ScreenDragTools : public Tracked {
 public:
  class Builder {
   public:
    Builder& SaveKey(std::string key) {
      savePositionKey = std::move(key);
      return *this;
    }
    ScreenDragTools& Drag(ui::Panel& obj, ui::Panel* dragRoot = nullptr,
                          std::function<void()> onUpdateParent = {}) {
      return ScreenDragTools::Drag(obj, dragRoot, savePositionKey, std::move(onUpdateParent));
    }

   private:
    std::string savePositionKey;
  };

  static constexpr float SIDE_OFF_SET = 10;
  static constexpr const char* SAVE_KEY_FIX = "ScreenDrag_";

  // Moves the widget to `root`, or else to the UI root, as soon as it has a parent.
  static ScreenDragTools& Drag(ui::Panel& obj, ui::Panel* root, std::string savePositionKey,
                               std::function<void()> onUpdateParent = {});
  static Builder GetBuilder() { return {}; }

  // Back to where it first stood; that is not saved.
  void ResetPosition();

  // The preference keys of the saved and the first position, in window pixels.
  std::string X() const { return Key("x"); }
  std::string Y() const { return Key("y"); }
  std::string INI_X() const { return Key("ini_x"); }
  std::string INI_Y() const { return Key("ini_y"); }

 private:
  std::string Key(const char* what) const { return SAVE_KEY_FIX + (what + positionKey); }
  bool Remembers() const;
  Vec2 ScreenPosition() const;
  Vec2 InParent(Vec2 pixels) const;
  Vec2 Clamped(Vec2 position) const;

  void UpdateParent(ui::Panel& root, const std::function<void()>& onUpdateParent);
  void OnDragBegin(const ui::EventInfo& touch);
  void OnDragMove(const ui::EventInfo& touch);
  void OnDragEnd(ui::EventInfo& touch);
  void SnapToSide();

  Handle<ui::Panel> _dragObj;
  Tween _sideTween;
  bool _isDragging = false;
  Vec2 _touchDownOffset{0};
  std::string positionKey;
};

}  // namespace plummet

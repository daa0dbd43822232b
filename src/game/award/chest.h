#pragma once

#include <functional>

#include "framework/game/systems/game_base.h"

namespace plummet {

// The part of a chest that takes the finger. Its child "badge" tells that the chest costs a video.
class OpenBox : public GameBase {
 public:
  void SetIsFree(bool free) { Object().Child("badge").SetActive(!free); }
  void AddLisition(std::function<void()> click) { _Click = std::move(click); }

 private:
  void _OnMouseDown() override {
    if (_Click) _Click();
  }

  std::function<void()> _Click;
};

// A chest of an award level. Picked, it opens at once or after a video, and then gives way to its reward.
class Box : public GameBase {
 public:
  // Whether the chests' video placement may still be used without a video.
  static bool HasFreeUse();

  void OpenBox();
  // From now on it cannot be picked.
  void CloseBtn() { _OpenBox->Object().SetActive(false); }
  void SetIsFree(bool free);
  // Told the chest's id once it has opened.
  void AddLisition(std::function<void(int id)> opened) { _Click = std::move(opened); }
  void DestroySelf();

  bool IsClosed() const { return closed_; }
  bool IsFree() const { return _IsFree; }

  int ID = 0;

 private:
  void _Init() override;
  void ClickHundler();
  void ShowReward();
  // The last chest's reward closes after its level has gone, so these two need no chest.
  static void CloseViewHundler();
  static void ShowFull();

  Handle<plummet::OpenBox> _OpenBox;
  std::function<void(int)> _Click;
  bool _IsFree = true;
  bool closed_ = true;
};

}  // namespace plummet

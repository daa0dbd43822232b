#pragma once

#include <optional>

namespace plummet::ui {

// A scroll position along one axis: it follows a finger, coasts when let go, and springs back from beyond
// its ends.
class Scroller {
 public:
  float Position() const { return position_; }
  float Range() const { return range_; }
  void SetRange(float range);
  void MoveTo(float position, bool animated);

  bool IsHeld() const { return held_; }
  bool IsCoasting() const;
  void Stop();
  void Hold();
  void DragBy(float distance);
  void LetGo() { held_ = false; }

  void Advance(float seconds);

 private:
  float Within(float position) const;

  float position_ = 0;
  float range_ = 0;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool held_ = false;
  std::optional<float> goal_;
};

}  // namespace plummet::ui

#pragma once

#include "platform/ui/widgets/bar_fill.h"
#include "platform/ui/widgets/label.h"

namespace plummet::ui {

// A value between two ends that the finger sets along a bar: a touch on the bar moves the grip there, and
// the grip follows a drag from wherever it was taken. The child "bar" is filled up to the value, as a
// progress bar's is, and the child "grip" is centred on the end of the fill; the whole width stands in for
// a missing bar. It emits Changed whenever the player changes the value, and never when code sets it.
class Slider : public Label {
 public:
  Slider();
  std::string_view Kind() const override { return "slider"; }

  double GetValue() const { return value_; }
  // Kept between Min() and Max().
  void SetValue(double value);
  double Min() const { return min_; }
  void SetMin(double min);
  double Max() const { return max_; }
  void SetMax(double max);

 protected:
  void OnResized(Vec2 change) override;

 private:
  friend class Builder;
  struct Track {
    float start;
    float length;
  };

  Track Along() const;
  float Share() const;
  void ShowValue();
  void OnTouchBegin(const EventInfo& touch);
  void OnTouchMove(const EventInfo& touch);
  void Follow(Vec2 finger);

  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
  BarFill fill_;
  // From the finger to the grip's centre, so that a grip taken off its centre does not jump.
  float grabbed_ = 0;
  // Whether this touch's drag is the slider's.
  bool held_ = false;
};

}  // namespace plummet::ui

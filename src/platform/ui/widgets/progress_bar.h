#pragma once

#include "platform/ui/widgets/bar_fill.h"
#include "platform/ui/widgets/label.h"

namespace plummet::ui {

// Shows a value through its child "bar": as the fill amount of a picture that has a fill, and otherwise as
// a share of the width that the layout gives it. Its title is the caller's to write.
class ProgressBar : public Label {
 public:
  std::string_view Kind() const override { return "progress"; }

  double GetValue() const { return value_; }
  void SetValue(double value);
  double Max() const { return max_; }
  void SetMax(double max);

 protected:
  void OnResized(Vec2 change) override;

 private:
  friend class Builder;
  void ShowValue();

  double value_ = 0;
  double max_ = 100;
  BarFill fill_;
};

}  // namespace plummet::ui

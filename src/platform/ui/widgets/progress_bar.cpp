/*
 * Shows the value's share of the maximum on the bar, again after each change of either.
 */
#include "platform/ui/widgets/progress_bar.h"

#include <algorithm>

namespace plummet::ui {

void ProgressBar::SetValue(double value) {
  value_ = value;
  ShowValue();
}

void ProgressBar::SetMax(double max) {
  max_ = max;
  ShowValue();
}

void ProgressBar::OnResized(Vec2 change) {
  Label::OnResized(change);
  if (fill_.IsLearnt()) ShowValue();
}

void ProgressBar::ShowValue() {
  Widget* bar = Find("bar");
  if (!bar) return;
  // A value or maximum that is not positive gives 0 without a division, and 150 of 100 stops at 1.
  const float share = value_ > 0 && max_ > 0 ? static_cast<float>(std::min(value_ / max_, 1.0)) : 0;
  fill_.Show(*bar, share);
}

}  // namespace plummet::ui

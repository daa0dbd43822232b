#include "platform/ui/widgets/progress_bar.h"

#include <algorithm>

#include "platform/ui/widgets/picture.h"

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
  if (barWidth_) ShowValue();
}

void ProgressBar::ShowValue() {
  Widget* bar = Find("bar");
  if (!bar) return;
  const float share = value_ > 0 && max_ > 0 ? static_cast<float>(std::min(value_ / max_, 1.0)) : 0;
  if (Picture* picture = bar->As<Picture>(); picture && picture->fill != Fill::None)
    return picture->SetFillAmount(share);
  if (!barWidth_) barWidth_ = bar->Width() - bar->Drift().size.x;
  bar->SetWidth((*barWidth_ + bar->Drift().size.x) * share);
}

}  // namespace plummet::ui

/*
 * Sets a bar's fill amount or its width from a share.
 */
#include "platform/ui/widgets/bar_fill.h"

#include "platform/ui/widgets/picture.h"

namespace plummet::ui {

bool BarFill::Fills(const Widget& bar) {
  const Picture* picture = dynamic_cast<const Picture*>(&bar);
  return picture && picture->fill != Fill::None;
}

float BarFill::FullWidth(const Widget& bar) const {
  if (Fills(bar) || !width_) return bar.Width();
  return *width_ + bar.Drift().size.x;
}

void BarFill::Show(Widget& bar, float share) {
  if (Fills(bar)) return static_cast<Picture&>(bar).SetFillAmount(share);
  // Must be learnt before the first SetWidth. A bar 240 wide that following grew by 40 learns 200,
  // and FullWidth adds the current drift back.
  if (!width_) width_ = bar.Width() - bar.Drift().size.x;
  bar.SetWidth(FullWidth(bar) * share);
}

}  // namespace plummet::ui

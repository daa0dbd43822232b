/*
 * Sets up two small notices through a shared base, which loads the layout and wires the buttons,
 * while each notice fills in its own text.
 */
#include "screens/wheel/notice_dialogs.h"

#include "platform/ui/widgets/text.h"
#include "screens/wheel/wheel_presenter.h"
#include "screens/wheel/wheel_utilities.h"

namespace plummet {

void SpinNotice::OnInit() { SetContentWith(SpinUtlis::kPackage, name, FixMode::Center); }

void SpinNotice::InitTouchListener() {
  for (const char* button : {"closebtn", "ok"}) AddButtonClick(button, [this] { Close(); });
}

void SpinAddCountView::OnEnter() {
  Child<ui::Text>("n2").SetVariable("value", std::to_string(SpinActivityPrecenter::Instance().TaskLevel()));
}

void SpinOutCountView::ShowTimeLeft() {
  const SpinActivityPrecenter& wheel = SpinActivityPrecenter::Instance();
  // FullCount is true while today's limit still has spins left, so either condition makes the
  // notice out of date.
  if (wheel.IsCutDay() || wheel.FullCount()) return Close();
  Child("timenode").SetText(SpinUtlis::GetTimeStr());
}

}  // namespace plummet

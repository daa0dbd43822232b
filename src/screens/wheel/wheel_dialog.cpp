/*
 * Runs the wheel's screen. A click on start either begins the Spin routine or shows a tip on why
 * there is no spin. Spin asks the presenter for sectors and a position, turns the disc there, and
 * then settles the result, by itself for an empty sector or through SpinAwardView for a prize.
 * OnSpinEnd gives the screen back to the player.
 */
#include "screens/wheel/wheel_dialog.h"

#include <fmt/core.h>

#include "platform/ui/packages.h"
#include "platform/ui/widgets/text.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/guide/guide_ids.h"
#include "screens/wheel/prize_dialog.h"
#include "screens/wheel/wheel_presenter.h"
#include "screens/wheel/wheel_utilities.h"
#include "services/language/language_manager.h"
#include "services/sdk/sdk_track.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

constexpr float kHighlightSeconds = 1;
constexpr float kPrizeSeconds = 1;

SpinActivityPrecenter& Wheel() { return SpinActivityPrecenter::Instance(); }

void ShowTip(ResultCode code, std::string_view placeholder, const std::string& value) {
  std::string text = Translate(NameOf(code));
  // Replaces the first placeholder; a translation without one is shown as it stands.
  if (const size_t at = text.find(placeholder); at != text.npos) text.replace(at, placeholder.size(), value);
  BigTips::ShowTips(text);
}

void ShowTopAward(const ui::Panel& content) {
  content.Get<ui::Text>("topaward").SetVariable("amount", std::to_string(SpinActivityPrecenter::MaxAward));
}

}  // namespace

void SpinActivityView::Preload() {
  // The figures are drawn afresh as it opens, and the prizes' pictures and names are not.
  ui::Packages::Warm([]() -> ui::Widget& {
    auto& content = ui::Packages::Create<ui::Panel>(SpinUtlis::kPackage, kName);
    // LastSectors only reads the record. GetSpinData would draw new amounts and overwrite the
    // saved ones.
    SpinItem(content.Get<ui::Panel>("spin"), content.Get("light")).ShowSectors(Wheel().LastSectors());
    ShowTopAward(content);
    return content;
  });
}

void SpinActivityView::OnInit() { SetContentWith(SpinUtlis::kPackage, kName, FixMode::Full); }

void SpinActivityView::OnEnter() {
  disc_ = SpinItem(Child<ui::Panel>("spin"), Child("light"));
  disc_.ShowSectors(Wheel().GetSpinData());
  Child<ui::Panel>("start").GetController("c1").Select("free");
  ShowTopAward(contentPane());
  ShowWayOn();
  Wheel().RebackBtn = Child("back");
  SdkTrack::Track512Commit(SpinTrackConfig::daily_spin_show);
}

void SpinActivityView::InitTouchListener() {
  AddButtonClick("start", &SpinActivityView::OnStartClicked);
  AddButtonClick("back", [this] { Close(); });
}

void SpinActivityView::OnStartClicked() {
  SdkTrack::Track512Commit(SpinTrackConfig::click_spin, Wheel().GetSpinCount());
  if (Wheel().FreeCount() > 0 || Wheel().TurnCount() > 0) {
    StartRoutine(this, Spin());
  } else if (Wheel().FullCount()) {
    ShowTip(ResultCode::CompeletLevel, "{value}", std::to_string(Wheel().TaskLevel()));
  } else {
    ShowTip(ResultCode::NextDaySpin, "{time_key}", SpinUtlis::GetTimeStr());
  }
}

Routine SpinActivityView::Spin() {
  // A copy, because GetSpinData returns a reference into the saved record, which the next call
  // replaces while this routine may be waiting. Sectors and position are both drawn before the
  // spin is used, since the free count decides the fixed prizes of each.
  const std::vector<SpinItemData> sectors = Wheel().GetSpinData();
  const int position = Wheel().GetSpinSettlementID();
  disc_.ShowSectors(sectors);
  // Keeps start and back from being clicked until OnSpinEnd.
  touchable = false;
  SelectPage("c1", "spin");
  contentPane().GetTransition("wag").Play();
  co_await disc_.TurnTo(position);
  co_await Seconds(kHighlightSeconds);

  if (position == PositionOf(SpinPrize::Empty)) {
    // No prize dialog opens for an empty sector, so the spin is used and counted here.
    Wheel().CostCount();
    Wheel().TurnSpin();
    OnSpinEnd();
    // Position 5, which follows the numbers 1 to 4 that the prize dialog reports.
    SdkTrack::Track512Commit(SpinTrackConfig::daily_spin_reward, position);
  } else {
    SpinAwardView::OpenDialog(sectors.at(position));
    co_await Seconds(kPrizeSeconds);
    // Closing pays the prize and uses the spin, so it has to come before OnSpinEnd looks at the
    // free count.
    SDialogManager::CloseDialog<SpinAwardView>();
    OnSpinEnd();
  }
}

void SpinActivityView::OnSpinEnd() {
  touchable = true;
  SelectPage("c1", "normal");
  ShowWayOn();
  if (Wheel().FreeCount() > 0) return;
  // The exchange clears the flag as it is read, so the guide goes on once, after the last free
  // spin.
  if (std::exchange(Wheel().IsNovice, false)) RedeemGuideDialog::OpenDialog(XRedeemGuideId::gidV3_3007);
}

void SpinActivityView::ShowWayOn() {
  const bool mustSpin = Wheel().FreeCount() > 0;
  Child("hand").SetVisible(mustSpin);
  Child("back").SetVisible(!mustSpin);
}

void SpinActivityView::ShowCounts() {
  // TurnCount includes the free spins, so the two are not added up.
  const int spins = Wheel().FreeCount() > 0 ? Wheel().FreeCount() : Wheel().TurnCount();
  Child("count").SetText(fmt::format("{}/{}", spins, Wheel().MaxTurnCount()));
  Child("count").SetVisible(true);
  Child<ui::Text>("turntext").SetVariable("value", std::to_string(Wheel().GetTurnCount())).SetVisible(true);
  Child("timenode").SetText(SpinUtlis::GetTimeStr());
  Child("timenode").SetVisible(!Wheel().FullCount());
  ShowWayOn();
}

}  // namespace plummet

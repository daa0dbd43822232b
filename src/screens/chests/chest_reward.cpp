/*
 * Shows what an opened chest holds and pays it out once. OnEnter settles the amounts and the skin
 * chips before it picks the page, and ShowAward credits the wallet, then leads back to BounsView
 * or on to the next level. The opened and available chest counts of the scene manager decide
 * which, so the opening must have counted this chest by then.
 */
#include "screens/chests/chest_reward.h"

#include "framework/app/util/util.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/game_manager.h"
#include "game/track_config.h"
#include "platform/ui/packages.h"
#include "redeem/chips/rewards/reward_group.h"
#include "redeem/config/amounts.h"
#include "redeem/redeem_helper.h"
#include "screens/chests/chest_choice.h"
#include "screens/hud/main_view.h"
#include "screens/kelvo_sdk.h"
#include "services/sdk/sdk_track.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr float kSecondsBeforeClose = 0.2f;
constexpr float kSecondsOfCounters = 2;

}  // namespace

void HybridView::OnEnter() {
  if (!KelvoSdk::IsShowAD()) {
    // Without advertisements one chest stands for them all: with 3 chests, 100 gold becomes 300.
    // The dialog's own copy is changed, so the payment in ShowAward uses the raised amounts too.
    const int chests = GameMgr::Get().SenenMgr.BoxCount();
    _HybridData.gold *= chests;
    _HybridData.dimond *= chests;
    Util::Trace("宝箱奖励：翻三倍");
  }
  // Has to come before Page, which reads the group to choose the layout.
  if (!XRedeemHelper::isSkinChipOff()) AddSkinChips();
  SelectPage("c1", Page());
  Child("_Gold").SetText("+ " + XRedeemRewardUtil::ToGoldString(_HybridData.gold));
  Child("_Dinmod").SetText("+ " + GameUtlis::AwardToString(WholePart(_HybridData.dimond * kAtomsPerUnit)));
}

// The first chest's skin chips are the player's newbie reward, which does not change until it is credited.
void HybridView::Preload() {
  ui::Packages::Warm([]() -> ui::Widget& {
    // The warmer needs a widget in any case, so it gets an empty panel when there are no chips.
    if (XRedeemHelper::isSkinChipOff()) return ui::Make<ui::Panel>();
    return XRedeemHelper::GetSkinRewardGroupAhead();
  });
}

void HybridView::AddSkinChips() {
  _skinRewardGroup = contentPane().Add(XRedeemHelper::GetSkinRewardGroup());
  _skinRewardGroup->SetPivot(Vec2(0.5f), true);
  _skinRewardGroup->SetPosition(Child("skinPos").Position());
}

// The number of skins matters only without diamonds: one skin gives "goldOneSkin", two give
// "goldskin", but either with diamonds gives "all".
std::string_view HybridView::Page() const {
  const bool hasDiamonds = _HybridData.dimond > 0;
  if (!_skinRewardGroup) return hasDiamonds ? "golddiomned" : "gold";
  if (hasDiamonds) return "all";
  return _skinRewardGroup->skinCount() == 1 ? "goldOneSkin" : "goldskin";
}

void HybridView::ShowAward() {
  // The dialog stays up for another 0.2 seconds, and a second press in that time must not pay
  // again.
  if (std::exchange(_isRewarded, true)) return;
  GameMgr& game = GameMgr::Get();
  SdkTrack::Track512Commit(TrackConfig::get_reward_box, game.DataMgr.GameData().boxcount);
  const auto pay = [this](RewardItemType type, double units) {
    // The fraction is cut once, after both multiplications, so that the multiple also applies to
    // parts smaller than an atom.
    const int64_t atoms = WholePart(_HybridData.multiple * (units * kAtomsPerUnit));
    RewardPresenter::Instance().AddAtom(type, atoms, RewardEffect::Fly);
  };
  pay(RewardItemType::Diamond, _HybridData.dimond);
  pay(RewardItemType::Gold, _HybridData.gold);
  if (_skinRewardGroup) _skinRewardGroup->RewardChip(1);

  MainView::Get().ShowView();
  if (game.SenenMgr.OpenBoxCount() < game.SenenMgr.HaveBoxCount()) {
    // This wait is not tied to the dialog, which closes long before the 2 seconds are over;
    // BackToChests is static for that reason. With 1 of 3 chests opened the choice returns after
    // the wait, with 3 of 3 the level is left at once.
    GameUtlis::Waits(kSecondsOfCounters, BackToChests);
  } else {
    NextLevel();
  }
  GameUtlis::Waits(this, kSecondsBeforeClose, [this] { Close(); });
}

// Unpaid, as the chest was not claimed. The chests go on once the opening has counted this one.
void HybridView::OnUnmade() {
  GameUtlis::Waits(0, [] {
    const GameMgr& game = GameMgr::Get();
    game.SenenMgr.OpenBoxCount() < game.SenenMgr.HaveBoxCount() ? BackToChests() : NextLevel();
  });
}

void HybridView::BackToChests() {
  // The choice may have been closed during the wait, and then there is no button to bring back.
  if (auto* choice = SDialogManager::GetDialog<BounsView>()) choice->ShowBtn();
  // Leaving through BounsView sets IsStartGame, and the main view must then stay up for the level.
  if (!GameMgr::Get().DataMgr.IsStartGame) MainView::Get().HideView();
}

void HybridView::NextLevel() {
  SDialogManager::CloseDialog<BounsView>();
  GameMgr::Get().LeaveAwardLevel();
}

}  // namespace plummet

#include "redeem/chips/rewards/reward_cards.h"

#include <algorithm>

#include "framework/app/sound/audio_manager.h"
#include "framework/app/tweens/tween_tool.h"
#include "platform/ui/packages.h"
#include "platform/ui/widgets/loader.h"
#include "redeem/chips/skin_util.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

constexpr int kPlaces = 3;
constexpr float kScaleInFlight = 0.2f;

ui::Loader& PictureOf(ui::Panel& card) { return card.Get<ui::Loader>("gameSkin.gameSkin"); }

void Paint(ui::Panel& card, const SkinChipRewardEntry& reward) {
  card.Get("chipCount").SetText(SkinUtil::ToValueString(reward.rewardChipCount));
  card.GetController("level").Select(reward.showEntry.level);
  PictureOf(card).SetIcon(ui::Packages::Url(XRedeemHelper::commonPkg, reward.showEntry.cardUrl));
}

void TurnUp(ui::Panel& card) {
  card.SetVisible(true);
  card.GetTransition("come").Play();
  if (auto* art = dynamic_cast<ui::Panel*>(PictureOf(card).Content()))
    art->Get<ui::Panel>("card").GetTransition("come").Play();
  SAudioManager::PlayPackageUISound(ui::Packages::Url(XRedeemHelper::commonPkg, "抽卡"));
}

}  // namespace

void RewardCards::Draw(bool isNewGuide) {
  const SkinChipPresenter& chips = SkinChipPresenter::Instance();
  isNewGuide_ = isNewGuide;
  rewards = isNewGuide ? chips.GetNewbieRewardList() : chips.GetRandomChipList();
}

void RewardCards::Deal(ui::Panel& table, bool turnUp) {
  table.GetController("reward_count").Select(fmt::format("reward_{}", std::clamp(Count(), 1, kPlaces)));
  for (int place = 0; place < kPlaces; ++place) {
    const Handle card = table.Get<ui::Panel>(fmt::format("card_{}", place + 1));
    card->SetVisible(place < Count() && !turnUp);
    if (place >= Count()) continue;
    Paint(*card, rewards[place]);
    if (turnUp) tw::RunTween(*card, tw::Callback(kSecondsApart * place, [card] { TurnUp(*card); }));
    cards_.push_back(card);
  }
}

bool RewardCards::Credit(SkinFromId fromId, int multiple) {
  if (std::exchange(isRewarded_, true)) return false;
  SkinChipPresenter& chips = SkinChipPresenter::Instance();
  if (isNewGuide_) chips.finishNewGuideReward(true);
  for (const auto& [count, role, game] : rewards)
    chips.AddRewardChipCount(game, role.skinChipId, count * multiple, fromId);
  return true;
}

void RewardCards::FlyTo(Handle<ui::Widget> target, const std::function<void()>& onLanded) const {
  for (const Handle<ui::Panel> card : cards_)
    TweenTool::ShowIconFlyToEffect(*card, target, kScaleInFlight, onLanded);
}

}  // namespace plummet

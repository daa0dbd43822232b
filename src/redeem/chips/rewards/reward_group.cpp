#include "redeem/chips/rewards/reward_group.h"

#include "redeem/chips/skin_button.h"
#include "redeem/chips/skin_util.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

// Without videos an award level has one chest, which stands for all three.
constexpr int kChestsInOne = 3;

}  // namespace

void SkinRewardGroup::Init(bool showAppearEffect) {
  if (std::exchange(isInit_, true)) return;
  cards_.Draw(!SkinChipPresenter::Instance().finishNewGuideReward());
  if (CoreDataPresenter::GameAbData().show_video != 1) SkinUtil::LogTag("宝箱奖励：皮肤翻三倍");
  Deal(showAppearEffect);
}

void SkinRewardGroup::ShowNewbieReward() {
  if (SkinChipPresenter::Instance().finishNewGuideReward() || std::exchange(isInit_, true)) return;
  cards_.Draw(true);
  Deal(false);
}

void SkinRewardGroup::Deal(bool turnUp) {
  if (CoreDataPresenter::GameAbData().show_video != 1) {
    for (SkinChipRewardEntry& reward : cards_.rewards) reward.rewardChipCount *= kChestsInOne;
  }
  cards_.Deal(*this, turnUp);
}

void SkinRewardGroup::RewardChip(int mul) {
  if (!cards_.Credit(SkinFromId::game_fullAd, mul)) return;
  cards_.FlyTo(SkinChipInitMgr::BtnSkinChip(), Bound(this, [this] { Dispose(); }));
}

}  // namespace plummet

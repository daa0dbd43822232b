#pragma once

#include "redeem/chips/rewards/reward_cards.h"

namespace plummet {

// The skin chips of a prize, for the chest's and the wheel's screens to hold: up to three cards, centred in
// 860 x 400. It comes from XRedeemHelper::GetSkinRewardGroup.
class SkinRewardGroup : public ui::Panel {
 public:
  // Draws the reward. Like RewardChip, it acts only once.
  void Init(bool showAppearEffect);
  // Shows at once, for the warmer, the reward that Init will draw when that is known ahead: the player's one
  // newbie reward. Nothing is drawn or credited; once the newbie reward is gone, the cards stay blank.
  void ShowNewbieReward();
  // Credits that many times what the cards show, and flies them to the HUD's skin button.
  void RewardChip(int mul);
  int skinCount() const { return cards_.Count(); }

 private:
  // Each chip counts for all the chests when the chests are not opened by videos.
  void Deal(bool turnUp);

  RewardCards cards_;
  bool isInit_ = false;
};

}  // namespace plummet

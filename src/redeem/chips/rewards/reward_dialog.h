#pragma once

#include "redeem/chips/rewards/reward_cards.h"
#include "redeem/selection/plain_dialog.h"

namespace plummet {

using SkinUIDialog = RedeemsUIDialog;

struct SkinChipRewardInfo {
  RedeemGameType gameType = RedeemGameType::Error;
  SkinFromId fromId = SkinFromId::game_fullAd;
  int rewardCount = 0;  // above 0, the atoms on every card
  bool isNewGuide = false;
  SkinChipShowEntry showEntry;  // the role of a video claim
  Handle<ui::Widget> endNode;   // where the cards fly
};

// Offers chips on cards: those of one role for a video, or else a random reward for nothing.
class SkinChipRewardDialog : public SDialogX<SkinChipRewardDialog, SkinUIDialog> {
 public:
  static constexpr std::string_view kName = "SkinChipRewardDialog";

  void InitData(const SkinChipRewardInfo& info) { info_ = info; }

  bool isVideo() const { return info_.fromId == SkinFromId::skinShop_video; }
  bool isFullAd() const { return !isVideo(); }
  bool allowFree() const;
  Handle<ui::Widget> endNode() const;

  // Credits the cards, flies them away and closes. Only the first call counts.
  void ShowAward();
  void OnVideoBtnClick();

  std::function<void()> onRewardCard;

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;
  void InitCard();
  void DelayShowButtons(float delay);

  SkinChipRewardInfo info_;
  RewardCards cards_;
};

}  // namespace plummet

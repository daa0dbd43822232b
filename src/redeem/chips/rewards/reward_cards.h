#pragma once

#include "platform/ui/panel.h"
#include "redeem/chips/chip_presenter.h"

namespace plummet {

// One reward of chips on the cards "card_1" to "card_3" of a panel: they turn up one after another, are
// credited at most once, and fly away.
class RewardCards {
 public:
  static constexpr float kSecondsApart = 0.3f;

  // The player's one newbie reward, or else a random one.
  void Draw(bool isNewGuide);
  void Deal(ui::Panel& table, bool turnUp);
  // False when they have been credited before.
  bool Credit(SkinFromId fromId, int multiple = 1);
  // The flight outlives the panel. Each card calls back as it lands.
  void FlyTo(Handle<ui::Widget> target, const std::function<void()>& onLanded = {}) const;

  int Count() const { return static_cast<int>(rewards.size()); }

  SkinChipPresenter::Rewards rewards;

 private:
  std::vector<Handle<ui::Panel>> cards_;
  bool isNewGuide_ = false;
  bool isRewarded_ = false;
};

}  // namespace plummet

/*
 * Connects RewardRefreshAnimation to widgets on the HUD: pictures, sounds and target icons come
 * from the Counter that the type selects, amounts from the wallet.
 */
#pragma once

#include "services/counters/reward_refresh_animation.h"

namespace plummet {

// The HUD's three counters: gold, diamonds and revive cards.
class RewardRefreshConfig : public RewardRefreshAnimation::IConfig {
 public:
  using AnimationType = RewardRefreshAnimation::AnimationType;
  using Step = RewardRefreshAnimation::Step;
  using Widget = Handle<ui::Widget>;

  RewardRefreshConfig(Widget goldText, Widget diamondText, Widget cardText, Widget goldIcon,
                      Widget diamondIcon, Widget cardIcon);

  ui::Widget* GetEndIcon(AnimationType type) override { return CounterOf(type).endIcon.Get(); }
  std::string GetAnimationUrl(AnimationType type) override { return CounterOf(type).flyingIcon; }
  std::string GetFlyFinishSound(AnimationType type) override { return CounterOf(type).landingSound; }
  int64_t GetCurrentValue(AnimationType type) override;
  std::string GetRewardSound(AnimationType) override { return ""; }
  void UpdateCurrentText(AnimationType type, int64_t atoms) override;
  // No counter here stands for Other, so its callbacks are dropped and it never flies or rolls.
  void InitOtherListener(RewardRefreshAnimation&, Step, Step, Step) override {}

 private:
  // The constructor fills it by position, so the order of the fields matters.
  struct Counter {
    Widget text;
    Widget endIcon;
    std::string flyingIcon;
    std::string landingSound;
  };

  // The type's value is the index; MaxCount itself would make at() throw.
  const Counter& CounterOf(AnimationType type) const { return counters_.at(static_cast<size_t>(type)); }

  std::array<Counter, static_cast<size_t>(AnimationType::MaxCount)> counters_;
};

}  // namespace plummet

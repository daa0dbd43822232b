#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/time/timer.h"
#include "platform/ui/widget.h"
#include "services/counters/rolling_counter.h"
#include "services/wallet/reward_types.h"

namespace plummet {

// Makes the wallet's changes visible on a screen's counters: icons fly from the middle of the screen to a
// counter, and its number rolls to the new balance as they land. It works for as long as it lives.
class RewardRefreshAnimation : public Tracked {
 public:
  // On the HUD, Cash is the diamond counter and Amazon the revive cards'.
  enum class AnimationType { Gold, Cash, Amazon, Other, MaxCount };
  using Step = std::function<void()>;

  // All that depends on the screen.
  class IConfig {
   public:
    virtual ~IConfig() = default;

    // Without an end icon or a URL, nothing flies.
    virtual ui::Widget* GetEndIcon(AnimationType type) = 0;
    virtual std::string GetAnimationUrl(AnimationType type) = 0;
    virtual std::string GetFlyFinishSound(AnimationType type) = 0;
    virtual int64_t GetCurrentValue(AnimationType type) = 0;
    virtual std::string GetRewardSound(AnimationType type) = 0;
    virtual void UpdateCurrentText(AnimationType type, int64_t atoms) = 0;
    // For wiring up the counter Other, which the wallet knows nothing of; the animation is the owner to use.
    virtual void InitOtherListener(RewardRefreshAnimation& animation, Step onCountChange,
                                   Step onShowFlyEffect, Step onNumberRoll) = 0;
  };

  // Nothing for Other.
  static std::optional<RewardItemType> WalletItemOf(AnimationType type);

  explicit RewardRefreshAnimation(std::unique_ptr<IConfig> config);
  // Stops the animation for good.
  void Dispose();

  void SyncCurrentValue(AnimationType type);
  // The same, unless an effect is on its way and will show the value.
  void CheckAndSyncCurrentValue(AnimationType type);
  void ShowFlyEffect(AnimationType type);
  void ShowNumberRoll(AnimationType type);

  void CheckAndSyncCurrentValueOther() { CheckAndSyncCurrentValue(AnimationType::Other); }
  void ShowFlyEffectOther() { ShowFlyEffect(AnimationType::Other); }
  void ShowNumberRollOther() { ShowNumberRoll(AnimationType::Other); }

 private:
  AnimationEntry& Entry(AnimationType type) { return _animationList.at(static_cast<size_t>(type)); }
  void After(float seconds, Step step) { _timer.SetTimer(seconds, std::move(step), "", 1); }
  void Update();
  void CreateFlyCoin(AnimationType type, float delay);
  void OnFlyAnimationFinish(AnimationType type);

  std::array<AnimationEntry, static_cast<size_t>(AnimationType::MaxCount)> _animationList;
  std::unique_ptr<IConfig> _config;
  STimer _timer;
};

}  // namespace plummet

/*
 * Keeps the shown numbers in step with the balances behind them. A plain balance change is shown
 * at once, while a fly effect or number roll first raises the entry's flyCount, which mutes such
 * changes until its steps are done. Each landing reads the balance afresh from the config and
 * starts a roll. Update advances the rolls, writes the numbers through the config and then runs
 * the delayed steps. Wallet events drive Gold, Cash and Amazon; Other depends on what the config
 * wires up.
 */
#include "services/counters/reward_refresh_animation.h"

#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "framework/app/tweens/tween_tool.h"
#include "framework/app/ui/top_layer.h"
#include "platform/core/time.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

using enum RewardRefreshAnimation::AnimationType;

constexpr std::array kTypes = {Gold, Cash, Amazon, Other};
// Indexed by the value of AnimationType, so the names must keep the order of the enum.
constexpr std::array kTypeNames = {"Gold", "Cash", "Amazon", "Other"};
constexpr int kFlyingIcons = 20;
constexpr int kLandingFrame = 14;
constexpr float kLaunchBuzzInterval = 0.3f;
constexpr float kLandingInterval = 0.15f;

// 0 keeps the picture's own.
float IconWidth(RewardRefreshAnimation::AnimationType type) {
  return type == Cash ? VarnexConst::FlyRewardCashSize : type == Gold ? VarnexConst::FlyRewardGoldSize : 0;
}

}  // namespace

std::optional<RewardItemType> RewardRefreshAnimation::WalletItemOf(AnimationType type) {
  if (type == Gold) return RewardItemType::Gold;
  if (type == Cash) return RewardItemType::Diamond;
  if (type == Amazon) return RewardItemType::Amazon;
  return std::nullopt;
}

RewardRefreshAnimation::RewardRefreshAnimation(std::unique_ptr<IConfig> config) : _config(std::move(config)) {
  SPlayer::listener().OnUpdate(this, [this] { Update(); });

  WalletEvents& wallet = RewardPresenter::Instance().listener;
  for (const AnimationType type : kTypes) {
    const auto item = WalletItemOf(type);
    if (!item) continue;
    // Other never gets here, so its rolls count in single atoms.
    Entry(type).isUpdateValueWith10000 = true;
    wallet.OnCountChange(this, *item, [this, type] { CheckAndSyncCurrentValue(type); });
    wallet.OnShowFlyEffect(this, *item, [this, type] { ShowFlyEffect(type); });
    wallet.OnNumberRoll(this, *item, [this, type] { ShowNumberRoll(type); });
  }
  _config->InitOtherListener(*this, Bound(this, [this] { CheckAndSyncCurrentValueOther(); }),
                             Bound(this, [this] { ShowFlyEffectOther(); }),
                             Bound(this, [this] { ShowNumberRollOther(); }));

  for (const AnimationType type : kTypes) SyncCurrentValue(type);
}

void RewardRefreshAnimation::Dispose() { SPlayer::RemoveAllListener(this); }

void RewardRefreshAnimation::SyncCurrentValue(AnimationType type) {
  Entry(type).Jump(_config->GetCurrentValue(type));
  _config->UpdateCurrentText(type, Entry(type).curValue);
}

void RewardRefreshAnimation::CheckAndSyncCurrentValue(AnimationType type) {
  if (Entry(type).flyCount == 0) SyncCurrentValue(type);
}

void RewardRefreshAnimation::ShowFlyEffect(AnimationType type) {
  SVibrationManager::ShortVibrate();
  After(0.1f, [this, type] {
    const std::string sound = _config->GetRewardSound(type);
    if (!sound.empty()) SAudioManager::PlayUISound(sound);
  });

  // Raised before the icons are launched, so that a balance change during the flight is not shown
  // early. Each landing takes one off again in OnFlyAnimationFinish, so the number added must
  // equal the number staggered below.
  Entry(type).flyCount += kFlyingIcons;
  TweenTool::Stagger(STopUILayer::instance(), kFlyingIcons, Bound(this, [this, type](float delay) {
                       const std::string key =
                           std::string("show_fly_ani_") + kTypeNames.at(static_cast<size_t>(type));
                       SVibrationManager::ShortVibrateLimit(key, kLaunchBuzzInterval, 1);
                       CreateFlyCoin(type, delay);
                     }));
}

void RewardRefreshAnimation::CreateFlyCoin(AnimationType type, float delay) {
  ui::Panel& layer = STopUILayer::instance();
  TweenTool::CreateFlyCoin({.iconUrl = _config->GetAnimationUrl(type),
                            .parent = layer,
                            .flyToTarget = _config->GetEndIcon(type),
                            .start = layer.Size() / 2.0f,
                            .width = IconWidth(type),
                            .onOneFinish = Bound(this, [this, type] { OnFlyAnimationFinish(type); }),
                            .landingFrame = kLandingFrame},
                           delay);
}

void RewardRefreshAnimation::ShowNumberRoll(AnimationType type) {
  // One for each of the two steps below: from 0 the count goes to 2, to 1 at 0.1 s when the roll
  // starts, and to 0 at 0.3 s.
  Entry(type).flyCount += 2;
  After(0.1f, [this, type] { OnFlyAnimationFinish(type); });
  After(0.3f, [this, type] {
    // A change since the roll began was held back, and no landing follows that would show it.
    const int64_t value = _config->GetCurrentValue(type);
    // Compared with the target, not the number shown: the roll begun at 0.1 s is still under way,
    // and a refresh to the same target would restart its 0.5 s.
    if (--Entry(type).flyCount == 0 && value != Entry(type).targetValue) Entry(type).RefreshValue(value);
  });
}

void RewardRefreshAnimation::OnFlyAnimationFinish(AnimationType type) {
  --Entry(type).flyCount;
  // Each landing restarts the roll from the number shown, so with landings close together the
  // number reaches the balance about half a second after the last one.
  Entry(type).RefreshValue(_config->GetCurrentValue(type));

  SVibrationManager::ShortVibrateLimit("show_fly_ani_finish", kLandingInterval, 1);
  const std::string sound = _config->GetFlyFinishSound(type);
  if (!sound.empty()) SAudioManager::PlayUISoundLimit(sound, kLandingInterval, 1);
}

void RewardRefreshAnimation::Update() {
  for (const AnimationType type : kTypes) {
    if (Entry(type).Advance(Time::Delta())) _config->UpdateCurrentText(type, Entry(type).curValue);
  }
  // Comes after the rolls, so a roll that a step starts here first moves on the next update.
  _timer.Update(Time::Delta());
}

}  // namespace plummet

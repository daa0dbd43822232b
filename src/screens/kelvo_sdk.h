#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/handle.h"
#include "services/sdk/ads/ad_points.h"
#include "services/wallet/reward_types.h"

namespace plummet {

struct MultipleRewardData;

// The screens' facade over the wallet, the A/B switches, advertisements, links and a few dialogs.
class KelvoSdk {
 public:
  // Every so-manyth level is an award level; 0 for none.
  static int AwardLevel();
  // Extra rewards need a video.
  static bool IsShowAD();
  // The earning features are on.
  static bool AB();
  static int64_t LuckyBlock();
  static bool Test() { return false; }

  // Diamonds, gold and revive cards. The second of each pair adds to the balance, without any effect.
  static double Diamid();
  static void Diamid(double more);
  static double Gold();
  static void Gold(double more);
  static int Card();
  static void Card(int more);
  // The progress of the least collected skin, per ten thousand.
  static int64_t Skin();
  // With icons that fly to the counter.
  static void AddCurrey(Units amount, RewardItemType type);
  static void Consum(RewardItemType type, double amount);

  // The reward comes back through OnVideoAdReward.
  static void CheckShowReward(const AdSdkIdInfo& placement);
  // The placement's filters decide whether it shows.
  static void CheckShowFull(const AdSdkIdInfo& placement);
  static void PageShow(const AdSdkIdInfo& placement);
  static void OnVideoAdReward(Owner owner, std::function<void(const AdSdkIdInfo&)> callback);

  static void Jump2PrivacyCenter();
  static void Jump2TermsUse();
  static void Jump2Email();

  static void OpenSetView();
  static void OpenEvaluate();
  static void OpenRedeemDialog();
  // It waits until no other dialog is open.
  static void OpenMultipleReward(const MultipleRewardData& data);

  static void InitSDK() {}
  static void ShowWithdraw() {}
};

}  // namespace plummet

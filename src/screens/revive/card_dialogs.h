#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "services/wallet/reward_types.h"

namespace plummet {

// Revive cards for a video.
class GetCurryView : public SDialogX<GetCurryView> {
 public:
  static constexpr std::string_view kName = "GetCurryView";

 private:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith(kName, kName, FixMode::Center); }
  void OnEnter() override;
};

// Revive cards for gold or diamonds, where the earning features are off.
class BuyView : public SDialogX<BuyView> {
 public:
  static constexpr std::string_view kName = "BuyView";

 private:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith(kName, kName, FixMode::Center); }
  void OnEnter() override;

  void Offer(std::string_view button, RewardItemType currency, int price);
};

}  // namespace plummet

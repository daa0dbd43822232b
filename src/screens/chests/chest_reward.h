#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "game/rewards/formulas.h"

namespace plummet {

class SkinRewardGroup;

// What an opened chest holds: gold, diamonds and skin chips. Claiming leads back to the other chests, or
// after the last one to the next level.
class HybridView : public SDialogX<HybridView> {
 public:
  static constexpr std::string_view kName = "HybridView";

  // Has the warmer paint what code adds to it, as far as that is known ahead.
  static void Preload();

  // `closed` is called when it closes.
  void InitData(const HybridData& data, std::function<void()> closed = {}) {
    _HybridData = data;
    closed_ = std::move(closed);
  }

 private:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith(kName, kName, FixMode::Center); }
  void OnEnter() override;
  void InitTouchListener() override { AddButtonClick("btnClaim", &HybridView::ShowAward); }
  void OnClose() override {
    if (closed_) closed_();
  }
  void OnUnmade() override;

  void AddSkinChips();
  std::string_view Page() const;
  void ShowAward();
  static void BackToChests();
  static void NextLevel();

  HybridData _HybridData;
  std::function<void()> closed_;
  Handle<SkinRewardGroup> _skinRewardGroup;  // empty while skin chips are off
  bool _isRewarded = false;
};

}  // namespace plummet

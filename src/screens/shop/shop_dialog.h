#pragma once

#include <vector>

#include "framework/app/dialogs/dialog_manager.h"
#include "screens/shop/shop_entry.h"

namespace plummet {

// The skin shop: every ball, unlocked by level, under a bouncing preview of the one selected. Leaving it puts
// the skin in use into play.
class ShopView : public SDialogX<ShopView> {
 public:
  static constexpr std::string_view kName = "ShopView";

  void InitData(const ShopData& shop) { _SelectID = shop.selectid; }

 private:
  void OnInit() override;
  void OnEnter() override;
  void OnExit() override;
  void DoHideAnimation() override { OnCloseAnimationFinish(); }

  void InitView();
  void SelectBallHundler(const IData& entry);
  void ShowSelection();
  void ShowControl(int level);
  void ShowTargetBall(int id);
  void UsingHundler();
  void ShowSkinInUse();
  void RobackHundler();

  std::vector<Handle<ShopItem>> _Items;
  int _SelectID = 0;  // the skin in the preview, which need not be the one in use
};

}  // namespace plummet

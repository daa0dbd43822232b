#pragma once

#include <functional>
#include <memory>

#include "platform/core/scope.h"
#include "platform/ui/widget.h"
#include "redeem/config/adapter.h"

namespace plummet {

class SkinRewardGroup;

// The front door of the redeem area. The HUD hands it the two entry buttons once, and other screens open the
// pages of the player's version through it.
class XRedeemHelper {
 public:
  static constexpr const char* Version = "XRdeem_2.0.0";
  static constexpr const char* commonPkg = "XCommon";
  static constexpr const char* skinPkg = "XSkinChipV1";
  static constexpr const char* redeemPkgV1 = "XRedeemV1";
  static constexpr const char* redeemPkgV2 = "XRedeemV2";
  static constexpr const char* redeemPkgV3 = "XRedeemV3";

  static XRedeemHelper& instance() { return Single<XRedeemHelper>(); }
  static XRedeemConfigAdapterBase& configAdapter();
  // The player's page version, where one that is unknown counts as 1, and its package.
  static int PageVersion();
  static std::string PagePackage();

  // Only the first call counts. An end node is where rewards fly to.
  void Init(ui::Widget& redeemBtn, ui::Widget& redeemEndNode, ui::Widget& skinBtn, ui::Widget& skinEndNode);
  void Init(ui::Widget& redeemBtn, ui::Widget& skinBtn) { Init(redeemBtn, redeemBtn, skinBtn, skinBtn); }
  // Closes the area for the rest of the run, when it could not be set up: its buttons, guide and skin chips
  // stay away, and nothing of it listens or waits any more.
  void Shut();
  // Runs an opening of the area's dialogs. One that cannot be made shuts the area, whose guide would
  // otherwise ask for it again at every check. Within the HUD's set-up, the HUD answers for it.
  static void OpenOrShut(const std::function<void()>& open);

  // Earning is on and the configuration offers games.
  static bool isRedeemOffered();
  // Not without the configuration's games.
  static void OpenRedeemDialog();
  static void OpenSkinDialog();

  static std::string GetGameCoinIcon(RedeemGameType game);
  static std::string GetGameCoinIconBig(RedeemGameType game);
  static std::string GetMainGameCoinIcon();
  // What the level task pays in the main game; 0 without a task.
  static int64_t GetMainGameRewardCount();

  // The skin chips are on, and with them the HUD's skin button.
  static bool isSkinChipOffered();
  // Also while the area is shut: then nothing deals chips.
  static bool isSkinChipOff();
  // That of the least collected role, per ten thousand.
  static int64_t skinProgress();
  // A new prize of chips, without a parent, whose cards are turning up.
  static SkinRewardGroup& GetSkinRewardGroup();
  // The same, for the warmer, showing at once what the next prize of chips will show if that is known ahead.
  static SkinRewardGroup& GetSkinRewardGroupAhead();

 private:
  static void Preload();

  bool hasInit = false;
  bool isShut_ = false;
  std::unique_ptr<XRedeemConfigAdapterBase> adapter_;
};

}  // namespace plummet

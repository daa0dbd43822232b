#pragma once

#include "play/play.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/presenter/redeem_data.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {

// The game past its guide and without the activities or the earning features, so that nothing opens by itself
// between levels.
class QuietPlay : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    Earning(false);
    Switches(R"({"fun_rate_switch": 2, "pk_switch": 2, "daily_spin": 2})");
    using enum RedeemGameType;
    Store(XRedeemData{.version = 3,
                      .guideId = XRedeemGuideId::gidV3_3008,
                      .isReceiveGuideVal = true,
                      .selectGameList = {FF, ML, RB}});
  }

  void Earning(bool on) { Device(std::string(R"({"Is": {"AllowGameFun": )") + (on ? "true}}" : "false}}")); }
  // How videos end from now on, and after how long.
  void Videos(const std::string& outcome, int seconds = 0) {
    Device(R"({"ads": {"outcome": ")" + outcome + R"(", "seconds": )" + std::to_string(seconds) + "}}");
  }
  void LaunchAt(int level) {
    StoreLevel(level);
    Launch();
  }
  static void Give(RewardItemType type, int units) { RewardPresenter::Instance().Add(type, units); }
  // In units.
  static double Held(RewardItemType type) { return static_cast<double>(Wallet().at(type)) / kAtomsPerUnit; }

  void DiePastHalfway() {
    BreakDownTo(BlocksLeft() / 2 - 1);
    Die();
    AwaitDialog("GameOverView");
  }
};

}  // namespace plummet

#pragma once

#include <nlohmann/json.hpp>

#include <sstream>

#include "framework/app/saves/data_manager.h"
#include "play/play.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {

// Whole play around the redeem area.
class RedeemTest : public Play {
 protected:
  using Game = RedeemGameType;
  using Games = XRedeemPresenter::Games;
  static constexpr int kDiamondItem = 101;
  static constexpr int kTaskItem = 301;

  static XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }
  static XRedeemData& Saved() { return SDataManager::GetOption<XRedeemData>().data; }
  static int64_t Diamonds() { return Wallet()[RewardItemType::Diamond]; }
  static int64_t Price() { return Redeem().GetRedeemItem(kDiamondItem)->collectTarget * kAtomsPerUnit; }
  static void GiveDiamonds(int64_t atoms) {
    RewardPresenter::Instance().AddAtom(RewardItemType::Diamond, atoms);
  }
  static std::string PageOf(int version) {
    return std::array{"XRedeemDialog", "XRedeemDialogV2", "XRedeemDialogV3"}.at(version - 1);
  }

  // As a player who has chosen these games, the main one second, and been through the guide.
  void LaunchVersion(int version, Games chosen = {Game::None, Game::RB, Game::None}) {
    Store(XRedeemData{
        .version = version, .guideId = 4000, .isReceiveGuideVal = true, .selectGameList = chosen});
    Launch();
  }

  void OpenPage() {
    Tap("_rdeem");
    AwaitDialog(PageOf(Redeem().xRedeemVersion()));
    Run(0.5);
  }

  // The tracking events since they were last taken, each followed by its values: "c_redeem 2 1". Those
  // of the wallet and of the start are left out.
  std::vector<std::string> TakeTrackedInFull() {
    std::vector<std::string> events;
    for (const std::string& call : TakeNativeCalls("Track")) {
      const Json args = Json::parse(call);
      std::string event = args.at(1);
      if (event == "get_diamond" || event == "s_index") continue;
      std::istringstream pairs(args.at(2).is_string() ? args.at(2).get<std::string>() : "");
      for (std::string pair; std::getline(pairs, pair, '#');) event += " " + pair.substr(pair.find(',') + 1);
      events.push_back(event);
    }
    return events;
  }
};

}  // namespace plummet

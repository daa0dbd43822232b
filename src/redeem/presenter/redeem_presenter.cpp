#include "redeem/presenter/redeem_presenter.h"

#include <algorithm>

#include "framework/app/saves/data_manager.h"
#include "redeem/config/ab_values.h"
#include "redeem/config/amounts.h"

namespace plummet {
namespace {

constexpr char kOldRecordKey[] = "__Option_Redeems.RedeemData";

SDataOption<XRedeemData>& Saved() { return SDataManager::GetOption<XRedeemData>(); }

}  // namespace

XRedeemData& XRedeemPresenter::Data() { return Saved().data; }

XRedeemData& XRedeemPresenter::Change() {
  Saved().SetDirty();
  return Data();
}

void XRedeemPresenter::KeepChoice() { SDataManager::SaveAllDataTogether(); }

void XRedeemPresenter::OnInit() {
  if (Saved().TakeOver(kOldRecordKey)) Util::LogDebug(logTag(), "Took over the old redeem record");
}

void XRedeemPresenter::Update(float) {
  const int64_t diamonds = XRedeemRewardUtil::diamondAtom();
  const int64_t gold = XRedeemRewardUtil::goldAtom();
  if (diamonds == seenDiamonds_ && gold == seenGold_) return;
  seenDiamonds_ = diamonds;
  seenGold_ = gold;
  listener.EmitEvent(EventType::OnRewardValueUpdate);
}

int XRedeemPresenter::xRedeemVersion() {
  if (!hasEnteredMainScene_) {
    LogError("没进入主界面，还没确定游戏币版本，不允许调用");
    return 1;
  }
  if (Data().version == 0) {
    xRedeemVersion(ChooseVersion());
    Util::LogDebug(logTag(), "Redeem page version", Data().version);
  }
  return Data().version;
}

int XRedeemPresenter::ChooseVersion() const {
  const bool hasChosen =
      std::ranges::any_of(Data().selectGameList, [](Game game) { return game > Game::None; });
  const bool isFromOlderRelease = hasChosen || isReceiveGuideVal();
  if (isFromOlderRelease) return 1;
  const int wanted = XRedeemAbUtil::abVersion();
  if (std::ranges::count(supportVersions, wanted) > 0) return wanted;
  Util::LogDebug(logTag(), "Unsupported redeem page version", wanted);
  return 1;
}

void XRedeemPresenter::guideId(int id) {
  if (id != guideId()) Change().guideId = id;
}

void XRedeemPresenter::isReceiveGuideVal(bool received) {
  if (received != isReceiveGuideVal()) Change().isReceiveGuideVal = received;
}

void XRedeemPresenter::hasGetDailyDiamond(bool taken) {
  Change().hasGetDailyDiamond = taken;
  Util::LogDebug(logTag(), "hasGetDailyDiamond", taken);
  listener.EmitEvent(EventType::OnDailyDiamondChanged);
}

const RedeemConfig& XRedeemPresenter::redeemConfig() const {
  const RedeemConfig* config = XRedeemAbUtil::instance().redeemConfig();
  if (!config) throw std::runtime_error("The redeem area has no configuration");
  return *config;
}

void XRedeemPresenter::SetUserName(Game game, const std::string& name) {
  if (name.empty()) return;
  Change().userInfos[static_cast<int>(game)].userName = name;
  KeepChoice();
}

void XRedeemPresenter::InitHeadData() {
  // A place for each game, under its number. A list made for fewer games grows, and keeps what was chosen.
  size_t places = configGameList().size();
  for (const auto& [number, game] : configGameList()) places = std::max(places, static_cast<size_t>(number));
  auto& heads = Data().headlist;
  if (!heads) heads.emplace();
  if (heads->size() < places) heads->resize(places);
}

int* XRedeemPresenter::MainGameHead() const {
  auto& heads = Data().headlist;
  const int game = static_cast<int>(firstSelectGame());
  return heads && game >= 1 && game <= std::ssize(*heads) ? &(*heads)[game - 1] : nullptr;
}

int XRedeemPresenter::GetHeadID() const { return MainGameHead() ? *MainGameHead() : 0; }

void XRedeemPresenter::SetHeadID(int id) {
  if (!MainGameHead()) return;
  *MainGameHead() = id;
  Saved().SetDirty();
  KeepChoice();
}

}  // namespace plummet

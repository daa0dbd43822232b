#include "services/sdk/share/share_manager.h"

#include "platform/core/data/record.h"
#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {
namespace {

struct WithdrawThreshold {
  int mainGameID;
  double thresholdMoney;
  double money2Coin;

  void Describe(Record& member) {
    member("mainGameID", mainGameID);
    member("thresholdMoney", thresholdMoney);
    member("money2Coin", money2Coin);
  }
};

void LogShareEvent(const char* step, const ShareEvent& event) {
  switch (event.shareType) {
    case ShareType::StateChage:
      return SdkLog::Log("Fission--", step, "_StateChage:", event.shareSwitchOpen, ",", event.crossSwitchOpen,
                         ",", event.withdrawBalance);
    case ShareType::IconAnim:
      return SdkLog::Log("Fission--", step, "_IconAnim:", event.animType);
    case ShareType::RewardAnim:
      return SdkLog::Log("Fission--", step, "_RewardAnim:", event.rewardType, ",", event.rewardVal);
  }
}

}  // namespace

bool ShareMgr::IsOpen() { return SdkAb::AllowGameFun() && !SdkAb::IsAuditMode(); }

IBridge& ShareMgr::CheckInit() {
  if (!std::exchange(_isInit, true)) {
    for (const char* server : {"eid", "audit_mode"}) {
      SdkAb::AddAbListener(server, this, [this](bool) {
        if (_stateChageCache && !_shareCallbacks->IsEmpty()) _shareCallbacks->Post(StateToReplay());
      });
    }
  }
  return Mgr::Instance().getBridge();
}

void ShareMgr::SetShareAppSwitch(bool open) {
  IBridge& bridge = CheckInit();
  SdkLog::Log("Fission--SetShareAppSwitch:", open);
  SdkLog::Log("Fission--网赚\\游戏币开关:", SdkAb::AllowGameFun());
  SdkLog::Log("Fission--审核模式:", SdkAb::IsAuditMode());
  bridge.SetKeyVal("ShareAppSwitch", open ? "true" : "false");
}

void ShareMgr::CheckShare() { CheckInit().On("CheckShare"); }

void ShareMgr::EnterShare(int from) { CheckInit().Jump("EnterShare", std::to_string(from)); }

void ShareMgr::setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin) {
  IBridge& bridge = CheckInit();
  SdkLog::Log("Fission--setMainGameAndBaseWithdrawThreshold:", mainGameID, ",", thresholdMoney, ",",
              money2Coin);
  bridge.SetKeyVal("setMainGameAndBaseWithdrawThreshold",
                   Record::ToText(WithdrawThreshold{mainGameID, thresholdMoney, money2Coin}));
}

void ShareMgr::setFissionGameWithIDs(const std::vector<int>& gameIDs) {
  IBridge& bridge = CheckInit();
  const std::string ids = Record::ToText(gameIDs);
  SdkLog::Log("Fission--setFissionGameWithIDs:", ids);
  bridge.SetKeyVal("setFissionGameWithIDs", R"({"gameIDs":)" + ids + "}");
}

void ShareMgr::AddListener(Owner owner, ShareAction action) {
  IBridge& bridge = CheckInit();
  SdkLog::Log("Fission--AddShareListener");
  if (!_shareCallbacks) {
    _shareCallbacks.emplace().Add(owner, std::move(action));
    bridge.SetFissionListener([this](const ShareEvent& event) { OnShareCallback(event); });
  } else if (_shareCallbacks->Add(owner, action)) {
    Replay(action);
  }
}

void ShareMgr::RemoveListener(Owner owner) {
  if (_shareCallbacks) _shareCallbacks->RemoveEverythingOf(owner);
}

void ShareMgr::OnShareCallback(ShareEvent event) {
  Remember(event);
  const bool open = IsOpen();
  SetShareAppSwitch(open);
  event.shareSwitchOpen = event.shareSwitchOpen && open;
  _shareCallbacks->Post(event);
}

void ShareMgr::Remember(const ShareEvent& event) {
  const ShareType type = event.shareType;
  if (type == ShareType::RewardAnim && !_shareCallbacks->IsEmpty()) return;
  LogShareEvent("OnShareCallback", event);
  if (type == ShareType::RewardAnim) {
    _rewardAnimCache = {.shareType = type, .rewardType = event.rewardType, .rewardVal = event.rewardVal};
  } else if (type == ShareType::IconAnim) {
    _iconAnimCache = {.shareType = type, .animType = event.animType};
  } else {
    _stateChageCache = {.shareType = type,
                        .shareSwitchOpen = event.shareSwitchOpen,
                        .crossSwitchOpen = event.crossSwitchOpen,
                        .withdrawBalance = event.withdrawBalance};
  }
}

void ShareMgr::Replay(const ShareAction& listener) {
  if (_stateChageCache) listener(StateToReplay());
  for (const auto& event : {_iconAnimCache, std::exchange(_rewardAnimCache, std::nullopt)}) {
    if (!event) continue;
    LogShareEvent("CacheCall", *event);
    listener(*event);
  }
}

ShareEvent ShareMgr::StateToReplay() const {
  ShareEvent state = *_stateChageCache;
  LogShareEvent("CacheCall", state);
  state.shareSwitchOpen = state.shareSwitchOpen && IsOpen();
  return state;
}

}  // namespace plummet

#pragma once

#include <optional>
#include <vector>

#include "platform/core/scope.h"
#include "services/sdk/bridge/bridge.h"

namespace plummet {

// Talks to the native share feature, and keeps its latest news to replay to listeners that come late.
class ShareMgr : public Tracked {
 public:
  static ShareMgr& Instance() { return Single<ShareMgr>(); }
  // Earning is allowed, and the app is not under audit.
  static bool IsOpen();

  void SetShareAppSwitch(bool open);
  void CheckShare();
  void EnterShare(int from);
  void setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin);
  void setFissionGameWithIDs(const std::vector<int>& gameIDs);

  void AddListener(Owner owner, ShareAction action);
  void RemoveListener(Owner owner);

 private:
  IBridge& CheckInit();
  void OnShareCallback(ShareEvent event);
  void Remember(const ShareEvent& event);
  void Replay(const ShareAction& listener);
  ShareEvent StateToReplay() const;

  bool _isInit = false;
  std::optional<ListenerSet<ShareAction>> _shareCallbacks;
  std::optional<ShareEvent> _stateChageCache;
  std::optional<ShareEvent> _iconAnimCache;
  std::optional<ShareEvent> _rewardAnimCache;  // one that nobody has heard yet
};

}  // namespace plummet

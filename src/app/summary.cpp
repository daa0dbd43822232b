#include "app/summary.h"

#include <nlohmann/json.hpp>

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/root/player.h"
#include "framework/game/views/view_sys.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/stage.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

bool HasBooted() { return !Scenes::Current().empty(); }

Json Wallet() {
  Json wallet;
  for (const auto& [type, name] : EnumNames(RewardItemType{})) {
    wallet[std::string(name)] = HasBooted() ? RewardPresenter::Instance().GetAtomCount(type) : 0;
  }
  return wallet;
}

Json Live() {
  return {{"objects", World::Get().CountObjects()},
          {"uiObjects", ui::Stage::CountWidgets()},
          {"tweens", CountTweens()},
          {"routines", CountRoutines()}};
}

}  // namespace

Json Summary() {
  Json summary{
      {"scene", Scenes::Current()},
      {"running", SPlayer::isRunning()},
      {"dialogs", SingleIfMade<SDialogManager>() ? Json(SDialogManager::OpenNames()) : Json::array()},
      {"views", SysManager::GetSys<UIViewSys>().OpenNames()},
      {"wallet", Wallet()},
      {"live", Live()}};
  return summary;
}

}  // namespace plummet

/*
 * Carries a test through the whole game by way of its stage, its touches and its journal. Device
 * patches are kept in patches_ and laid on again at each start, before launched_ decides whether
 * the game goes straight on to the main scene. Waiting goes through Await, which throws with a
 * summary of the game when time runs out, so a step that returns has succeeded.
 */
#include "play/play.h"

#include <nlohmann/json.hpp>

#include "app/boot.h"
#include "app/summary.h"
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/saves/stored_text.h"
#include "framework/game/views/view_sys.h"
#include "platform/automation/automation_agent.h"
#include "platform/native/stand_in.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "redeem/guide/guide_ids.h"
#include "redeem/presenter/redeem_data.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {

// Patches go first, so that the launch already runs on the patched device.
void Play::OnStarted() {
  for (const std::string& patch : patches_) StandIn::Get().Patch(patch);
  if (launched_) Launch();
}

// emplace_back returns the stored string, so one call both keeps the patch for later starts and
// applies it now.
void Play::Device(const std::string& mergePatch) { StandIn::Get().Patch(patches_.emplace_back(mergePatch)); }

void Play::Earning(bool on) { Device(Json{{"Is", {{"AllowGameFun", on}}}}.dump()); }

void Play::Videos(const std::string& outcome, int seconds) {
  Device(Json{{"ads", {{"outcome", outcome}, {"seconds", seconds}}}}.dump());
}

void Play::StoreRecord(const std::string& fullName, const std::string& json) {
  // The editor's and the phone's bridges keep separate saves.
  for (const char* prefix : {"__Option_", "__PlaceOption_"}) StoreText(prefix + fullName, json);
}

void Play::StorePastTheGuide() {
  using enum RedeemGameType;
  Store(XRedeemData{.version = 3,
                    .guideId = XRedeemGuideId::gidV3_3008,
                    .isReceiveGuideVal = true,
                    .selectGameList = {None, FF, None}});
}

void Play::LeaveEveryDialog(const std::function<void()>& leaveTop) {
  for (int left = 0; SDialogManager::hasAnyDialog(); ++left) {
    // Ten dialogs may be left; one still open after the tenth throws.
    if (left == 10) throw std::runtime_error("The dialogs keep coming");
    leaveTop();
    Run(1);
  }
}

void Play::Launch() {
  // The first call only sets the stage and starts the engine. OnStarted then finds launched_ true
  // and calls Launch again, which passes this block and waits for the main scene.
  if (!std::exchange(launched_, true)) {
    if (!newcomer && !Preferences::Has(std::string("__Option_") + XRedeemData::kFullName))
      StorePastTheGuide();
    // The options may have changed since the engine was made.
    Preferences::Save();
    return Start();
  }
  // Without Boot the layers are wired and the loading scene opened directly.
  if (checkFiles) {
    Boot();
  } else {
    WireLayers();
    Scenes::Open("LoadingScene");
  }
  Await("the main scene", [] { return Scenes::Current() == "MainScene"; });
  Step(2);
}

void Play::Uninstall() {
  // Cleared before Start, or OnStarted would launch at once. The engine goes before the folder is
  // deleted, so that it no longer uses the saves. The patches in patches_ stay.
  launched_ = false;
  engine.reset();
  std::filesystem::remove_all(options.saveFolder);
  Start();
}

void Play::Await(const std::string& what, const std::function<bool()>& done, double limitSeconds) {
  if (!RunUntil(done, limitSeconds))
    throw std::runtime_error("Waited in vain for " + what + " in " + Summary().dump());
}

void Play::Tap(const std::string& path) {
  // Buttons may throb for ever, but their centres come to rest.
  constexpr float kAtRest = 0.5f;
  Vec2 center{-1};
  Await(path + " to take a touch", [&] {
    const ui::Widget* widget = FindShown(path);
    if (!widget || !IsReachable(*widget)) return false;
    // Compares the centre with that of the look before. The first look has only (-1, -1) to go by,
    // so a widget at (270, 480) must be seen there twice before it is tapped.
    return glm::distance(std::exchange(center, CenterOf(*widget)), CenterOf(*widget)) < kAtRest;
  });
  TapAt(center);
}

void Play::Type(const std::string& path, const std::string& text) {
  Tap(path);
  AutomationAgent().Type(text, false);
  Step();
}

bool Play::IsOpen(const std::string& name) {
  return std::ranges::count(SDialogManager::OpenNames(), name) +
             std::ranges::count(SysManager::GetSys<UIViewSys>().OpenNames(), name) >
         0;
}

std::map<RewardItemType, int64_t> Play::Wallet() {
  std::map<RewardItemType, int64_t> wallet;
  // Goes through each named type, so one that the player holds none of is still in the map and
  // at() finds it.
  for (const auto& [type, name] : EnumNames(RewardItemType{}))
    wallet[type] = RewardPresenter::Instance().GetAtomCount(type);
  return wallet;
}

void Play::Give(RewardItemType type, int units) { RewardPresenter::Instance().Add(type, units); }

std::vector<std::string> Play::TakeNativeCalls(const std::string& method) {
  std::vector<std::string> calls;
  // Takes the native calls of every method and keeps only the one asked for; the others are
  // dropped, so a second call for another method does not find them.
  for (const auto& call : TakeEvents(Journal::Entry::Kind::Native)) {
    if (call.text == method) calls.push_back(call.args);
  }
  return calls;
}

std::vector<std::string> Play::TakeTracked() {
  std::vector<std::string> names;
  // The event's name is the second argument of Track.
  for (const std::string& args : TakeNativeCalls("Track")) names.push_back(Json::parse(args).at(1));
  return names;
}

void Play::Shot(const std::string& name) {
  const char* folder = std::getenv("PLUMMET_SHOTS");
  if (!folder) return;
  const auto file = std::filesystem::path(folder) / (name + ".png");
  // A name may hold a folder of its own, as in "shop/open".
  std::filesystem::create_directories(file.parent_path());
  engine->Screenshot().SavePng(file);
}

}  // namespace plummet

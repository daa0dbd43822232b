/*
 * Lets the player look through the skins and put one into use. InitData has to set the selection
 * before the dialog is entered, or the first skin is taken. A tap on an entry arrives as an event
 * and moves the selection and the preview, without touching the saved choice. The using button
 * saves the selection, and the back button brings the player back into the level.
 */
#include "screens/shop/shop_dialog.h"

#include "framework/app/saves/data_manager.h"
#include "framework/game/systems/event_sys.h"
#include "game/ball/preview_ball.h"
#include "game/game_manager.h"
#include "game/resource_paths.h"
#include "game/tower/fixtures.h"
#include "game/track_config.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "platform/ui/widgets/model_view.h"
#include "screens/hud/main_view.h"
#include "services/sdk/sdk_track.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

// Above the top of the preview's holder.
constexpr float kBounceTop = 228;
constexpr float kBounceBottom = 20;
constexpr float kTrailWidth = 0.6f;
constexpr int kBallQueue = 3100;
constexpr Vec3 kLightOverTheTower{70, 0, 0};

DataMgr& Progress() { return GameMgr::Get().DataMgr; }
const std::vector<ShopItemData>& Skins() { return Progress().ShopData().shopItemDatas; }
std::vector<const SceneObject*> Balls() { return Templates::LoadAll(ResourseConfig::PlayerUrl); }
// A skin for level 5 opens on reaching level 5, not after completing it.
bool IsLocked(int unlockLevel) { return Progress().GameData().level < unlockLevel; }

}  // namespace

void ShopView::OnInit() { SetContentWith("ShopView", kName, FixMode::Full); }

void ShopView::OnEnter() {
  SysManager::GetSys<EventSys>().AddListionter(kSelectBallEvent, this,
                                               [this](const IData& entry) { SelectBallHundler(entry); });
  AddButtonClick("_using", &ShopView::UsingHundler);
  AddButtonClick("_roback", &ShopView::RobackHundler);
  SdkTrack::Track512Commit(TrackConfig::shop_show);
  InitView();
}

// The handler holds this dialog's pointer, so it must be gone before the dialog is.
void ShopView::OnExit() { SysManager::GetSys<EventSys>().RemoveListionter(kSelectBallEvent); }

void ShopView::InitView() {
  // A configuration from the server may list more skins than there are balls, or fewer than the save knew.
  const std::vector<const SceneObject*> balls = Balls();
  // Ball and skin are paired by position alone, so the loaded balls have to come in the order of
  // the configuration.
  for (size_t i = 0; i < std::min(balls.size(), Skins().size()); ++i) {
    const ShopItemData& skin = Skins()[i];
    ShopItem& item = ShopItem::Create(*balls[i], Child<ui::Panel>("_list._list"), skin, IsLocked(skin.level));
    // An isnew of 0 marks a skin that has not been tapped since it was unlocked; tapping it sets 1
    // and removes the dot.
    if (!IsLocked(skin.level) && skin.isnew == 0) item.ShowDot();
    _Items.push_back(item);
  }
  // The saved choice may lie beyond a shorter list: with 6 entries, a saved 8 falls back to 0.
  // Without this the lookups by at() below would throw.
  if (_SelectID < 0 || _SelectID >= std::ssize(_Items)) _SelectID = 0;
  ShowSkinInUse();
  ShowSelection();
}

void ShopView::SelectBallHundler(const IData& entry) {
  const auto& skin = dynamic_cast<const ShopItemData&>(entry);
  // The tip does not end the method. A locked skin is still selected and previewed, with the level
  // it needs on the lock page.
  if (IsLocked(skin.level)) BigTips::ShowTips(ResultCode::NotUnlocked);
  // From here on the id serves as an index into the entries, the skins and the balls, so a skin's
  // id must equal its position in the list.
  _SelectID = skin.id;
  ShowSelection();
}

void ShopView::ShowSelection() {
  // Clearing all entries first spares remembering which one was selected before.
  for (const Handle<ShopItem>& item : _Items) item->OffSelect();
  _Items.at(_SelectID)->Select();
  ShowControl(Skins().at(_SelectID).level);
  ShowTargetBall(_SelectID);
}

void ShopView::ShowControl(int level) {
  SelectPage("c1", IsLocked(level) ? "lock" : "unlock");
  Child("_select.count").SetText(std::to_string(level));
}

void ShopView::ShowTargetBall(int id) {
  SceneObject& ball = ShowBallIn(Child<ui::ModelView>("_hodler"), *Balls().at(id));
  for (MeshRenderer* mesh : ball.FindAll<MeshRenderer>()) mesh->OwnMaterial().renderQueue = kBallQueue;
  auto& trail = ball.Get<TrailRenderer>();
  trail.startWidth = kTrailWidth;
  trail.SetEnabled(true);

  // The trail and the bounce are switched on for the preview alone. The balls in the list come
  // from ShowBallIn too, but get neither of these settings.
  auto& bounce = ball.Get<PlayerUI>();
  bounce._StartHeight = kBounceTop;
  bounce._EndHeight = kBounceBottom;
  bounce.SetEnabled(true);
  bounce.MoveHeight();
}

void ShopView::UsingHundler() {
  // The choice is held in two places that must agree: the shop's data, which InitData reads on the
  // next visit, and the game's data.
  Progress().ShopData().selectid = Progress().GameData().selectballid = _SelectID;
  // The timed save would lose the choice to a kill soon after.
  Progress().SaveGameData();
  SDataManager::SaveAllDataTogether();
  ShowSkinInUse();
}

// Takes the selection for the skin in use, so it may be called just when the two are the same: on
// entering, before any tap, and after the choice was saved.
void ShopView::ShowSkinInUse() {
  for (const Handle<ShopItem>& item : _Items) item->Pause();
  _Items.at(_SelectID)->Play();
}

void ShopView::RobackHundler() {
  PlayerMgr& player = GameMgr::Get().PlayerMgr;
  // The player is ended first and then resurrected, which brings the ball back with the skin in
  // use. A skin that was merely previewed was not saved and has no effect here.
  player._EndMgr();
  player.Resurrection();
  MainView::Get().RefreshData(Progress().MainData());
  Light::Ins().SetRoatation(kLightOverTheTower);
  Close();
}

}  // namespace plummet

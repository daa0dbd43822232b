/*
 * Places balls into model views and builds the entries of the shop's list. ShowBallIn serves both
 * the entries and the large preview. A tap on an entry updates and saves its own mark, then sends
 * an event; selecting and previewing are left to whoever listens.
 */
#include "screens/shop/shop_entry.h"

#include "framework/app/tweens/tw.h"
#include "framework/app/ui/ui_extend.h"
#include "framework/game/systems/event_sys.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/ui/widgets/model_view.h"

namespace plummet {
namespace {

constexpr float kBallScale = 100;
constexpr int kTrailQueue = 500;
constexpr float kSecondsPerTurn = 5;

}  // namespace

SceneObject& ShowBallIn(ui::ModelView& holder, const SceneObject& skin) {
  // Layer, position and scale are changed on a copy, so the loaded skin can be shown in several
  // places.
  SceneObject& ball = skin.Clone();
  ball.layer = kUiLayer;
  // The centre of the holder, with y running upwards from its top edge: 200 wide and 100 high
  // gives (100, -50).
  ball.SetLocalPosition({holder.Width() / 2, -holder.Height() / 2, 0});
  ball.SetLocalScale(Vec3(kBallScale));
  ball.Get<TrailRenderer>().OwnMaterial().renderQueue = kTrailQueue;
  holder.SetModel(&ball);
  return ball;
}

ShopItem& ShopItem::Create(const SceneObject& skin, ui::Panel& list, const ShopItemData& data, bool islock) {
  auto& item = SUIExtend::AddChildWithURLAs<ShopItem>(list, "ui://ShopView/ShopItem");
  // ClickHundler later uses this id as a position in the list of skins, where at() throws if it is
  // out of range.
  item.id_ = data.id;
  item.Get("_lock").SetVisible(islock);
  item.Get("_dot").SetVisible(false);
  item.OnClick(item, [&item] { item.ClickHundler(); });
  SceneObject& ball = ShowBallIn(item.Get<ui::ModelView>("_holder"), skin);
  tw::RunTween(ball, tw::RotateYBy(kSecondsPerTurn, 360).SetLoop(-1));
  return item;
}

void ShopItem::ClickHundler() {
  DataMgr& progress = GameMgr::Get().DataMgr;
  ShopItemData& skin = progress.ShopData().shopItemDatas.at(id_);
  // A tap on a locked skin leaves isnew as it is, so the dot can still appear once the skin is
  // unlocked.
  if (progress.GameData().level >= skin.level) {
    skin.isnew = 1;
    Get("_dot").SetVisible(false);
  }
  progress.SaveGameData();
  // Sent for locked skins as well, since the listener shows the tip for them. It comes last, when
  // the mark is already set and saved.
  SysManager::GetSys<EventSys>().TriggerEvent(kSelectBallEvent, skin);
}

}  // namespace plummet

/*
 * Celebrates a won level and lays out the chests of an award level. IsShowAudio chooses between
 * several chests, set out one after another, and a single chest that opens by itself. All of them
 * are kept in _Boxes and report their opening to OpenHundler, which counts it and may put a price
 * on the others. The effects and chests stand apart from the ground, so DstorySelf removes them
 * one by one.
 */
#include "game/award/ground.h"

#include "framework/app/sound/audio_manager.h"
#include "game/award/chest.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "platform/core/log.h"
#include "platform/render/effects/animator.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/templates.h"

namespace plummet {
namespace {

constexpr Vec3 kRainbowPlace{-1.1f, 7.4f, -25};
constexpr Vec3 kConfettiPlace{-0.55f, 11, -18.5f};
constexpr Vec3 kSingleChestPlace{0, 2.6f, -2};
constexpr float kSingleChestScale = 1.3f;
constexpr float kSingleChestWait = 1;
constexpr float kSecondsBetweenChests = 0.15f;
constexpr Vec3 kFacingThePlayer{0, -180, 0};

SceneObject& Place(const std::string& path, Vec3 position) {
  SceneObject& object = Templates::Instantiate(path);
  object.SetPosition(position);
  return object;
}

}  // namespace

void SenenBG::Describe(Record& member) {
  member("rainbow", _RainBow);
  member("confetti", _Particl);
  member("chestPlaces", _BoxPos);
}

void SenenBG::Win() {
  Tween::Sequence(Object())
      .Append(TweenLocalScale(Object(), {1.2f, 1, 1.2f}, 0.3f))
      .Append(TweenLocalScale(Object(), Vec3(1), 0.2f));
  StartRoutine(Celebrate());
}

Routine SenenBG::Celebrate() {
  _Rain = Place(_RainBow, kRainbowPlace);
  co_await Seconds(1);
  _Go = Place(_Particl, kConfettiPlace);
}

Routine SenenBG::CreatAwardBox() {
  SenenMgr& scene = GameMgr::Get().SenenMgr;
  // Read once, before the first chest is laid, because RefreshBox goes by this answer after a
  // chest has opened.
  scene.IsBoxFree = Box::HasFreeUse();
  if (scene.IsShowAudio()) {
    for (int id = 0; id < scene.HaveBoxCount(); ++id) {
      // A failure at a later chest ends the layout, and those already laid stay to be picked.
      if (!TryCreatBox(id, _BoxPos.at(id), Vec3(1))) co_return;
      co_await Seconds(kSecondsBetweenChests);
    }
    co_return;
  }
  const Handle<Box> chest = TryCreatBox(0, kSingleChestPlace, Vec3(kSingleChestScale));
  if (!chest) co_return;
  chest->CloseBtn();
  // Or the player could move on before it opens, and lose what is in it.
  scene.HoldChests(kSingleChestWait);
  co_await Seconds(kSingleChestWait);
  SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.OpenBox);
  chest->OpenBox();
}

// Without its chests the award level would wait for ever, so it is left as by its continue button.
Box* SenenBG::TryCreatBox(int index, Vec3 pos, Vec3 scale) {
  try {
    return &CreatBox(index, pos, scale);
  } catch (const std::exception& failure) {
    LogFailure(failure);
    // Chest 0 is laid first, so a higher index means that there is already a chest to pick and the
    // level can go on.
    if (index > 0) return nullptr;
    GameMgr& game = GameMgr::Get();
    Ask<ResultDialogs>().CloseChestChoice();
    game.DataMgr.IsStartGame = true;
    game.LeaveAwardLevel();
    return nullptr;
  }
}

Box& SenenBG::CreatBox(int index, Vec3 pos, Vec3 scale) {
  SceneObject& object = Place("Game/Box/baoxiang", pos);
  object.SetEuler(kFacingThePlayer);
  object.SetLocalScale(scale);
  object.Get<Animator>().Play("down");
  Box& chest = *_Boxes.emplace_back(object.Get<Box>());
  chest.ID = index;
  chest.SetIsFree(true);
  chest.AddLisition(Bound(this, [this](int id) { OpenHundler(id); }));
  return chest;
}

void SenenBG::OpenHundler(int id) {
  ++_OpenBoxCount;
  if (GameMgr::Get().SenenMgr.IsShowAudio()) RefreshBox(id);
}

void SenenBG::RefreshBox(int id) {
  // While the free use is open no chest gets a badge. Otherwise, with chests 0 to 2 laid and 1
  // opened, 0 and 2 get one.
  if (GameMgr::Get().SenenMgr.IsBoxFree) return;
  for (const auto& chest : _Boxes) {
    if (chest->ID != id) chest->SetIsFree(false);
  }
}

void SenenBG::DstorySelf() {
  SysManager::ObjectBase().DestoryObj(_Go);
  SysManager::ObjectBase().DestoryObj(_Rain);
  // The list is emptied before the first chest goes, so that Boxes() does not offer a chest that
  // is being destroyed.
  for (const auto& chest : std::exchange(_Boxes, {})) chest->DestroySelf();
  Object().Destroy();
}

}  // namespace plummet

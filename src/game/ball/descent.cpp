#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "framework/app/util/util.h"
#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "game/tower/background.h"
#include "game/tower/block.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object_tweens.h"

// The ball while the finger is down. A hold begins with snaps, each a quick move on to the top block, so that
// a tap breaks exactly one. Then it becomes a dive, which breaks what it touches until a black piece stops
// it.
namespace plummet {
namespace {

constexpr float kSecondsBeforeDive = 0.2f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kStoppedSnapSeconds = 0.02f;
constexpr int kDeadlyHits = 4;
constexpr int kVibrationMillis = 3;

SenenMgr& Tower() { return GameMgr::Get().SenenMgr; }

}  // namespace

void Player::Descend() {
  _DownTime += Time::Delta();
  if (_IsMove) return;
  if (_DownTime < kSecondsBeforeDive) return _Power ? DowncePowrBall(kSnapSeconds) : DownceBall(kSnapSeconds);
  if (_IsBlack && !_Power) return DownceBall(kStoppedSnapSeconds);
  DownMoveBall();
}

void Player::DownceBall(float seconds) {
  UpAnim();
  _Dir = DirEnum::DOWN;
  BlockDebris* piece = Block::RayCastTarget(Position());
  if (!piece) return;
  if (piece->IsWhite()) return DownceWhite(seconds);
  DownceBlack(*piece, seconds);
  if (_Count >= kDeadlyHits) Die();
}

void Player::DowncePowrBall(float seconds) {
  _Dir = DirEnum::DOWN;
  DownceWhite(seconds);
  Log("单点破碎！！！！！！");
}

void Player::DownceWhite(float seconds) {
  _Count = 0;
  // The way is free again: more quick snaps would leave the camera behind.
  _IsBlack = false;
  CountBreak();
  SnapToTopBlock(seconds).SetEase(Ease::Linear).OnComplete([this] {
    _IsMove = false;
    // Two snaps may be under way at once, and the first may have taken the last block.
    if (Tower().Blocks.empty()) return;
    BreakTopBlock();
    if (!_TouchDown) FrameTopBlock(0.3f);
    if (Tower().Blocks.empty()) GameOver();
  });
  AddPower();
}

void Player::DownceBlack(BlockDebris& piece, float seconds) {
  ++_Count;
  _BrokenCount = 0;
  SnapToTopBlock(seconds).OnComplete([this, piece = Handle(piece)] {
    _IsMove = false;
    if (piece) piece->ChangeScale();
  });
}

Tween Player::SnapToTopBlock(float seconds) {
  _IsMove = true;
  return TweenPosition(Object(), Axis::Y, Tower().TopHeight() + kRestHeight, seconds);
}

void Player::DownMoveBall() {
  const Vec3 step(0, -level_.PushDownSpeed, 0);
  SceneObject& camera = Camera::Main()->Object();
  _Tween.Kill();
  camera.SetPosition(camera.Position() + step);
  Position(Position() + step);
  BGView::Ins().RefrshColor();
  Reshape(0.1f, {{0.8f, 1.2f, 0.8f}});
  Ask<GameHud>().ShowEffect();
}

void Player::Strike(Collider& other) {
  const auto* piece = other.Object().Find<BlockDebris>();
  if (!piece || Tower().Blocks.empty()) return;
  _Dir = DirEnum::DOWN;
  _IsBlack = !_Power && !piece->IsWhite();
  if (_IsBlack) return;

  CountBreak();
  BreakTopBlock();
  if (Tower().Blocks.empty()) return GameOver();
  AddPower();
}

void Player::CountBreak() {
  ++_BrokenCount;
  MainData& shown = GameMgr::Get().DataMgr.MainData();
  shown.brokencount = std::min(shown.brokencount + 1, shown.blockallcount);
}

void Player::BreakTopBlock() {
  GameMgr& game = GameMgr::Get();
  Tower().Blocks.back()->Broken(Position());
  Tower().Blocks.pop_back();
  Tower().VisibaleBlock();
  game.DataMgr.AddScore();
  Ask<GameHud>().RefreshGoal(game.DataMgr.GameData().currscore);
  game.EffectMgr.VisibleDirt();
  SAudioManager::PlayUISound(game.ResourceMgr.Broken);
  SVibrationManager::ShortVibrate(kVibrationMillis);
}

}  // namespace plummet

/*
 * Moves the ball and chooses, at each physics step, between bouncing and breaking its way down.
 * _FixedUpdate calls Descend for a held ball while there are blocks to break, and otherwise
 * BounceBall, which works on _Dir, _Speed and _Time. OnTrigger turns the ball round on the ground
 * or a block, or passes the contact to Strike while the finger is down. A release clears what the
 * hold has gathered.
 */
#include "game/ball/ball.h"

#include "framework/app/sound/audio_manager.h"
#include "game/effects/squash.h"
#include "game/game_manager.h"
#include "game/needs.h"
#include "game/track_config.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/effects/trail_renderer.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};

}  // namespace

void Player::Describe(Record& member) {
  member("trailColor", _TrirderColor);
  member("isUI", _IsUI);
}

void Player::_Init() {
  level_ = LevelConfig::Current();
  _Speed = level_.BumpHeight;
  Object().Get<TrailRenderer>().OwnMaterial().color = _TrirderColor;
  SetPower(false);
}

void Player::_FixedUpdate() {
  if (IsDie) return;
  auto& trail = Object().Get<TrailRenderer>();
  trail.startWidth = 1;
  trail.endWidth = 0.5f;
  if (_IsGameOver || !_TouchDown || GameMgr::Get().SenenMgr.Blocks.empty()) return BounceBall();
  // The first held step starts play. The flag is set as it is read, so BeginPlay runs once for
  // each ball.
  if (!std::exchange(_StartGame, true)) BeginPlay();
  Descend();
}

void Player::BeginPlay() {
  GameMgr& game = GameMgr::Get();
  game.GameIng = true;
  Ask<RaceHooks>().CloseHeadBar();
  SdkTrack::Track512Commit(TrackConfig::stage_start, game.DataMgr.GameData().level);
  Ask<GameHud>().StartUI();
}

void Player::TouchDown(bool down) {
  _TouchDown = down;
  if (down) return;
  // In power mode DrainPower is already emptying the gauge, so the decay is left out.
  if (!_Power && !IsDie) StartRoutine(DecayGauge());
  _DownTime = 0;
  // Descend does nothing while _IsMove is set, so a snap still under way at the release must not
  // hold up the next hold.
  _IsBlack = _IsMove = false;
  _Count = _BrokenCount = 0;
  FrameTopBlock(0.5f);
  Ask<GameHud>().HideEffect();
  UP();
}

void Player::OnTrigger(Collider& other) {
  if (IsDie || !IsRunning()) return;
  const std::string& tag = other.Object().tag;
  if (tag == "Ground") {
    UP();
    SetPower(false);
  } else if (_TouchDown) {
    Strike(other);
  } else if (tag == "Block" && _Dir != DirEnum::UP) {
    // On a seam the second piece finds the ball rising already.
    UP();
    GameMgr::Get().EffectMgr.ShowDirt(Position(), kYellow);
    SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.Jump);
  }
}

// The pull grows with every step, which makes the ball hang at the top and come down hard.
void Player::BounceBall() {
  if (_Dir == DirEnum::Stop) {
    _Time = 0;
    _Speed = level_.BumpHeight;
    return;
  }
  SearchJumpHeight();
  const float upwards = _Dir == DirEnum::UP ? 1 : -1;
  // Step n changes the speed by n times BlockDownSpeed. With BumpHeight 10 and BlockDownSpeed 1
  // the ball rises by 9, 7, 4 and 0, turns, and falls by 1, 3, 6 and so on.
  _Speed -= upwards * ++_Time * level_.BlockDownSpeed;
  SetHeight(Position().y + upwards * _Speed);
}

void Player::SearchJumpHeight() {
  if (_Dir != DirEnum::UP || _Speed > 0) return;
  _Dir = DirEnum::DOWN;
  _Time = _Speed = 0;
  UpAnim();
}

void Player::UP() {
  if (_Dir == DirEnum::UP) return;
  SetHeight(GameMgr::Get().SenenMgr.TopHeight() + kRestHeight);
  Launch();
  DownAni();
}

// Unlike UP it launches from where the ball is, even if that is rising already. GameOver needs
// this, as no top block is left to start from.
void Player::ResetUp() {
  Launch();
  PlayUpAnim();
}

void Player::Launch() {
  _Dir = DirEnum::UP;
  _Time = 0;
  _Speed = level_.BumpHeight;
}

void Player::SetHeight(float y) { Position({Position().x, y, Position().z}); }

void Player::Reshape(float secondsEach, std::initializer_list<Vec3> scales) {
  if (_IsUI) return;
  shape_.Kill();
  shape_ = Squash(Object(), secondsEach, scales);
}

void Player::PlayUpAnim() {
  Reshape(0.1f, {{0.9f, 1.2f, 0.9f}, {1.2f, 0.8f, 1.2f}, {0.8f, 1.2f, 0.8f}, {1.2f, 0.9f, 1.2f}, {1, 1, 1}});
}

void Player::MoveCamera(float y, float seconds, Ease ease) {
  // Two tweens at once would pull the camera to different heights, so the earlier one has to end
  // first.
  _Tween.Kill();
  _Tween = TweenPosition(Camera::Main()->Object(), Axis::Y, y, seconds).SetEase(ease);
}

void Player::FrameTopBlock(float seconds, Ease ease) {
  const SenenMgr& tower = GameMgr::Get().SenenMgr;
  if (tower.Blocks.size() > 1) MoveCamera(tower.TopHeight() + GameConfig::ScaleHeight, seconds, ease);
}

}  // namespace plummet

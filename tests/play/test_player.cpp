/*
 * Plays levels through touches alone, deciding frame by frame from the state of the tower whether
 * the finger should be down. Hold turns that decision into a press, a release or a plain step, and
 * the longer plays are loops around it: breaking blocks down to a number, dying on purpose, and
 * playing on through several levels. PlayOnTo switches between playing and answering whatever
 * screen is in the way. The loops give up with an exception after a set number of frames or
 * seconds, so a stuck game fails its test instead of hanging it.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/summary.h"
#include "framework/app/ui/full_screen.h"
#include "game/award/chest.h"
#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/tower/block.h"
#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "play/play.h"

// The part of the Play fixture that plays the levels. It looks at the tower, and acts only by touches.
namespace plummet {
namespace {

constexpr int kPatienceFrames = 180 * 60;
constexpr int kAwardPeriod = 4;

SenenMgr& Tower() { return GameMgr::Get().SenenMgr; }
Player* Ball() { return GameMgr::Get().PlayerMgr.Ball(); }

bool IsOverWhite() {
  // With no piece under the ball the answer is false, so PlayAFrame lifts the finger there unless
  // the ball is in power mode.
  const BlockDebris* piece = Tower().PieceUnderBall();
  return piece && piece->IsWhite();
}

bool IsTopAllWhite() {
  // Needs at least one block, because back() on an empty vector is undefined; Die checks
  // BlocksLeft() before it asks.
  return std::ranges::all_of(Tower().Blocks.back()->Object().FindAll<BlockDebris>(), &BlockDebris::IsWhite);
}

}  // namespace

void Play::StoreLevel(int level) {
  GameData progress;
  progress.level = level;
  // Integer division counts the award periods already completed: levels 1 to 4 give 0, level 5
  // gives 1 and level 9 gives 2.
  progress.awardlevel = (level - 1) / kAwardPeriod;
  Store(progress);
}

void Play::LaunchAt(int level) {
  StoreLevel(level);
  Launch();
}

GameData& Play::Progress() { return GameMgr::Get().DataMgr.GameData(); }

int Play::Level() { return Progress().level; }

int Play::BlocksLeft() { return static_cast<int>(Tower().Blocks.size()); }

void Play::RunUntilLevel(int level) {
  Await("level " + std::to_string(level), [&] { return Level() == level; });
}

void Play::Hold(bool down) {
  const Application& application = Application::Get();
  if (!application.pointer.isDown)
    return down ? Press(Vec2(application.screenSize) * Vec2(0.5f, 0.6f)) : Step();
  // A press that something else took, such as a tip, is made again.
  if (down && (!Ball() || Ball()->TouchDown())) return Step();
  // Also reached when the ball did not register the press. The retry then takes two calls: this
  // one lifts the finger, and the next finds the pointer up and presses.
  Release();
}

void Play::PlayAFrame() {
  if (!Ball()) throw std::runtime_error("The ball died in level " + std::to_string(Level()));
  Hold(IsOverWhite() || Ball()->IsPower());
}

void Play::BreakDownTo(int left) {
  for (int frame = 0; BlocksLeft() > left; ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error("Stuck in level " + std::to_string(Level()));
    PlayAFrame();
  }
  // Lifts the finger, or the ball would go on breaking blocks after the target is reached.
  Hold(false);
}

void Play::Die() {
  constexpr float kNearFire = 0.6f;
  // A narrow black piece passes before the fourth hit, so after a full turn the player tries further down.
  constexpr int kFramesPerRing = 400;
  for (int frame = 1; Ball(); ++frame) {
    if (BlocksLeft() == 0 || frame == kPatienceFrames) throw std::runtime_error("The ball would not die");
    const bool safeFromFire = GameMgr::Get().DataMgr.MainData().fireprcent < kNearFire && !Ball()->IsPower();
    // Presses over pieces that are not white, the opposite of PlayAFrame. A top block that is
    // white all round offers nothing to die on, so it is broken to get at the next. From a
    // fireprcent of 0.6 on, or in power mode, the finger stays up.
    Hold(safeFromFire && (!IsOverWhite() || IsTopAllWhite() || frame % kFramesPerRing == 0));
  }
  Hold(false);
}

void Play::DiePastHalfway() {
  // Leaves less than half of the tower: of 20 blocks 9 remain. A tower of 2 or 3 would give a
  // target of 0, and Die throws when no blocks are left.
  BreakDownTo(BlocksLeft() / 2 - 1);
  Die();
  AwaitDialog("GameOverView");
}

void Play::PickChest() {
  Await("a chest to pick", [] { return !Tower().OpenIng && !Tower().ClosedChests().empty(); });
  // For it to land, and the camera to settle.
  Run(1);
  TapAt(Camera::Main()->WorldToScreen(Tower().ClosedChests().front()->Object().Position()));
}

void Play::PlayOnTo(int level) {
  constexpr double kPatienceSeconds = 240;
  for (int playing = Level(); playing < level; ++playing) {
    // The limit is set anew for each level, so a long run is not cut short as long as its levels
    // keep passing.
    for (const double limit = Time::Now() + kPatienceSeconds; Level() == playing;) {
      if (Time::Now() > limit) throw std::runtime_error("Stuck in " + Summary().dump());
      BlocksLeft() > 0 && ModalDimming() == 0 ? PlayAFrame() : AnswerScreens();
    }
    if (Level() != playing + 1) throw std::runtime_error("Skipped a level after " + std::to_string(playing));
  }
}

void Play::AnswerScreens() {
  constexpr double kSecondsToLook = 0.5;
  Hold(false);
  // The first of these that is shown and reachable is tapped, so the claim button of GetAwardView
  // goes before its close button.
  for (const char* way : {"TimeLimitFinshView/claim", "TimeLimitView/go", "EvaluateDialog/btnClose",
                          "HybridView/btnClaim", "GetAwardView/claim", "GetAwardView/close_btn"}) {
    const ui::Widget* button = FindShown(way);
    if (!button || !IsReachable(*button)) continue;
    TapAt(CenterOf(*button));
    break;
  }
  if (ModalDimming() == 0 && !Tower().OpenIng && !Tower().ClosedChests().empty()) return PickChest();
  const int level = Level();
  // Returns as soon as the level changes. Running out of time is no failure here, since PlayOnTo
  // simply looks at the screen again.
  std::ignore = RunUntil([&] { return Level() != level; }, kSecondsToLook);
}

}  // namespace plummet

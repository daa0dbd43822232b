/*
 * Fills the fire gauge for breaks in a row and empties it again, bit by bit or at once. AddPower
 * raises the shared fireprcent and, once that passes 1, starts power mode and DrainPower.
 * DecayGauge lowers it after a release without power.
 */
#include "framework/app/sound/audio_manager.h"
#include "game/ball/ball.h"
#include "game/game_manager.h"
#include "game/needs.h"

// The ball's fire gauge, and the power mode that a full one starts.
namespace plummet {
namespace {

float& Gauge() { return GameMgr::Get().DataMgr.MainData().fireprcent; }
void ShowGauge() { Ask<GameHud>().RefreshData(GameMgr::Get().DataMgr.MainData()); }

}  // namespace

void Player::AddPower() {
  if (_Power || static_cast<float>(_BrokenCount) <= GameConfig::MinPowerCount) return;
  GameHud& hud = Ask<GameHud>();
  hud.ShowGauge();
  Gauge() += GameConfig::AddFirePecent;
  if (Gauge() > 1) {
    SetPower(true);
    SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.Buff);
    hud.SetPowerFull();
    hud.ShowPowerTips();
    // The snap under way no longer holds Descend back, so the burning ball can snap again at the
    // next step.
    _IsMove = false;
    StartRoutine(DrainPower());
  }
  ShowGauge();
}

void Player::SetPower(bool on) {
  _Power = on;
  Object().Child("fire").SetActive(on);
  Object().Child("ring").SetActive(on);
}

void Player::EmptyGauge() {
  Gauge() = 0;
  ShowGauge();
  Ask<GameHud>().ResetSlider();
}

Routine Player::DrainPower() {
  while (true) {
    co_await Seconds(GameConfig::ReduceTime);
    Gauge() -= GameConfig::PowReduceirePecent;
    if (Gauge() <= 0) break;
    ShowGauge();
  }
  EmptyGauge();
  SetPower(false);
}

Routine Player::DecayGauge() {
  while (true) {
    co_await Seconds(GameConfig::ReduceTime);
    // A new hold stops the decay and keeps what is left in the gauge.
    if (_TouchDown) co_return;
    Gauge() -= GameConfig::ReduceirePecent;
    if (Gauge() < 0) break;
    ShowGauge();
  }
  EmptyGauge();
  _IsMove = false;
}

}  // namespace plummet

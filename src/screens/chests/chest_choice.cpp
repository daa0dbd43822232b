/*
 * Runs the way on from the chests of an award level. ShowBtn and HideBtn fade the button and the
 * hint, and ContinueHundler shows a rating prompt or an advertisement where one is due, then marks
 * the game as started, leaves the award level and closes.
 */
#include "screens/chests/chest_choice.h"

#include "game/game_manager.h"
#include "game/needs.h"
#include "platform/ui/tweens.h"
#include "screens/kelvo_sdk.h"
#include "screens/videos.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kAlphaOnReturn = 0.7f;

}  // namespace

void BounsView::OnEnter() {
  Child("_text").SetVisible(KelvoSdk::IsShowAD());
  AddButtonClick("_continue", &BounsView::ContinueHundler);
}

// Takes the same way out as ContinueHundler but without prompt or advertisement, so the award
// level is still left when there is no view to press the button in.
void BounsView::OnUnmade() {
  GameMgr& game = GameMgr::Get();
  game.DataMgr.IsStartGame = true;
  game.LeaveAwardLevel();
}

void BounsView::ShowBtn() {
  ui::Widget& button = Child("_continue");
  // A fade-out from HideBtn may still be running, and its end would hide the button again.
  KillTweens(button);
  button.SetVisible(true);
  button.SetAlpha(0);
  ui::TweenFade(button, kAlphaOnReturn, kFadeSeconds);
  // Only the alpha changes: a hint that OnEnter made invisible stays so.
  ui::TweenFade(Child("_text"), 1, kFadeSeconds);
}

void BounsView::HideBtn() {
  ui::Widget& button = Child("_continue");
  KillTweens(button);
  ui::TweenFade(button, 0, kFadeSeconds).OnComplete([&button] { button.SetVisible(false); });
  ui::TweenFade(Child("_text"), 0, kFadeSeconds);
}

void BounsView::ContinueHundler() {
  GameMgr& game = GameMgr::Get();
  if (game.SenenMgr.OpenIng) return;

  // Looks at the award level after this one. A rating turn takes the place of the full-screen
  // advertisement, even when openRate keeps the prompt from opening.
  if (DataMgr::IsRatingTurn(game.DataMgr.GameData().awardlevel + 1)) {
    if (CoreDataPresenter::GameAbData().openRate()) Ask<RatingHooks>().OpenDialog();
  } else if (!game.SenenMgr.IsAudioSee) {
    KelvoSdk::CheckShowFull(SdkIdentify::fl_3());
  }
  TakeFreeUse(SdkIdentify::ji_6());
  game.DataMgr.IsStartGame = true;
  Guarded([&game] { game.LeaveAwardLevel(); });
  Close();
}

}  // namespace plummet

/*
 * Takes one choice of stars and sends the player on according to it. Entering counts the showing
 * and wires the stars; the first tap fixes the number, lights the stars, saves that the player has
 * rated and turns to the page for the store or for feedback. The buttons of those pages leave the
 * game and close the dialog. Closing then hands over to the race presenter, whether or not stars
 * were chosen.
 */
#include "screens/rating/rating_dialog.h"

#include "framework/app/tweens/tw.h"
#include "game/game_manager.h"
#include "screens/race/race_presenter.h"
#include "screens/rating/rating_presenter.h"
#include "services/sdk/sdk.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr int kStars = 5;
constexpr float kLightSeconds = 0.3f;
constexpr float kSecondsBetweenStars = 0.1f;

// How tracking tells the two ways of closing apart.
constexpr int kClosedRated = 1;
constexpr int kClosedUnrated = 2;

}  // namespace

void EvaluateDialog::OnInit() { SetContentWith("Evaluate", "评分引导页面", FixMode::Center); }

void EvaluateDialog::OnEnter() {
  // Raised before it is read, so a stored count of 3 is tracked as 4. Every event of this dialog
  // carries the same number, which ties them to one showing.
  m_enterType = ++GameMgr::Get().DataMgr.GameData().evaluateCount;
  SdkTrack::Track512Commit("rate_show", m_enterType);
  for (int star = 1; star <= kStars; ++star) {
    // The bright stars start out transparent and LightStars fades them in; the taps belong to the
    // grey ones.
    StarIcon(star).SetAlpha(0);
    AddButtonClick(fmt::format("star_node.star_gray{}", star), [this, star] { Choose(star); });
  }
  SelectPage("gp_ios", Util::IsIOS() ? "ios" : "gp");
}

void EvaluateDialog::InitTouchListener() {
  AddButtonClick("m_btnGp", [this] {
    SdkTrack::Track512Commit("rate_evaluation", m_enterType);
    Sdk::Jump2GpMark();
    Close();
  });
  AddButtonClick("m_btnFeedback", [this] {
    SdkTrack::Track512Commit("rate_feedback", m_enterType);
    Sdk::Jump2Email("");
    Close();
  });
  AddButtonClick("btnClose", [this] {
    SdkTrack::Track512Commit("rate_close", m_enterType, m_starCount > 0 ? kClosedRated : kClosedUnrated);
    Close();
  });
}

void EvaluateDialog::Choose(int stars) {
  // The first tap is final. The grey stars keep their handlers, so a second tap still arrives here
  // and would be tracked again.
  if (m_starCount > 0) return;
  m_starCount = stars;
  LightStars();
  // Saved at the choice and not by the buttons that follow, so a player who then just closes the
  // dialog still counts as having rated.
  EvaluatePresenter::Instance().SetEvaluateGuide(EvaluateData::kRated);
  SelectPage("state", stars == kStars ? "evaluate" : "feedback");
  Child("star_node.m_btnMak").SetVisible(true);
  Child("star_node.m_head").SetVisible(false);
  SdkTrack::Track512Commit("rate_rate", m_enterType, stars);
}

void EvaluateDialog::LightStars() {
  // Three stars light positions 0 to 2 after 0, 0.1 and 0.2 seconds, and the last has finished at
  // 0.5.
  for (int position = 0; position < kStars; ++position) {
    Util::LogDebug("点击了", position, m_starCount);
    if (position >= m_starCount) continue;
    ui::Widget& icon = StarIcon(position + 1);
    const float delay = position * kSecondsBetweenStars;
    icon.SetScale(0);
    tw::RunTween(icon, tw::AlphaTo(kLightSeconds, 1).SetDelay(delay));
    tw::RunTween(icon, tw::ScaleTo(kLightSeconds, 1, Ease::OutBack).SetDelay(delay));
  }
}

ui::Widget& EvaluateDialog::StarIcon(int star) const { return Child(fmt::format("star_node.star_{}", star)); }

void EvaluateDialog::OnClose() {
  TimeLimitPrecenter::Instance().TriggerActivity();
  TimeLimitPrecenter::Instance().FinshAward();
}

}  // namespace plummet

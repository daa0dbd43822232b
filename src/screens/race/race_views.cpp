/*
 * Presents a race from its offer to its result, reading what it shows from the presenter's record.
 * The invitation waits for a press and the matching view for two seconds; each then closes itself
 * and starts the race, which opens the head bar. The bar follows the clock through the presenter's
 * one callback, and the result view claims the award and closes the bar along with itself.
 * RacePopup holds the fade and zoom for opening and closing.
 */
#include "screens/race/race_views.h"

#include "framework/app/root/player.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/track_config.h"
#include "platform/ui/packages.h"
#include "platform/ui/tweens.h"
#include "screens/race/race_presenter.h"
#include "screens/race/scoreboard.h"
#include "screens/stamp.h"
#include "services/language/language_manager.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kMatchingSeconds = 2;
constexpr Vec2 kHeadBarTrack{580, 133};
constexpr Vec2 kResultTrack{955, 272};

TimeLimitPrecenter& Race() { return TimeLimitPrecenter::Instance(); }

}  // namespace

void RacePopup::_Show() {
  ui::Panel& view = *ViewComponent;
  view.SetPivot(Vec2(0.5f));
  view.SetAlpha(0);
  view.SetScale(0.6f);
  ui::TweenFade(view, 1, kFadeSeconds);
  ui::TweenScale(view, Vec2(1), kZoomSeconds).SetEase(Ease::OutQuint);
}

void RacePopup::_Close() {
  ui::Panel& view = *ViewComponent;
  // A popup closed while it is still opening has tweens on the same alpha and scale, which would
  // work against the closing ones.
  KillTweens(view);
  view.touchable = false;
  view.SetAlpha(1);
  ui::TweenFade(view, 0, kFadeSeconds);
  // The base close waits for the zoom, which takes 0.4 seconds to the fade's 0.2. The view is
  // untouchable until then, so its buttons cannot be pressed again.
  ui::TweenScale(view, Vec2(0.3f), kZoomSeconds).SetEase(Ease::OutCubic).OnComplete(Bound(this, [this] {
    IFView::_Close();
  }));
}

void TimeLimitView::_Init() {
  LanguageMgr::AddObserver(ViewComponent);
  Child("go").OnClick(this, [] {
    SPlayer::isRunning(true);
    CloseRaceView<TimeLimitView>();
    Race().StartActivity();
  });
}

// Only the player's avatar is sure to be the one shown: the opponent's is drawn as the race is offered.
void TimeLimitView::Preload() {
  ui::Packages::Warm([]() -> ui::Widget& {
    auto& view = ui::Packages::Create<ui::Panel>("TimeLimitView", kName);
    ShowStandings(view.Get<ui::Panel>("pk"));
    return view;
  });
}

void TimeLimitView::_RefreshData(const IData*) {
  ShowStandings(Child<ui::Panel>("pk"));
  // The race has not started, and endtime is set only in StartActivity, so the full length is
  // shown here.
  ShowTime(Child<ui::Panel>("pk"), Race().GetData().time);
}

void TimeLimitAniView::_Init() {
  LanguageMgr::AddObserver(ViewComponent);
  GameUtlis::Waits(this, kMatchingSeconds, [] {
    CloseRaceView<TimeLimitAniView>();
    Race().StartActivity();
  });
}

void TimeLimitAniView::_RefreshData(const IData*) {
  ShowAvatars(Child("n1.n2.myloader"), Child("n2.n3.myloader"));
}

void TimeLimitTotalView::_Init() {
  LanguageMgr::AddObserver(ViewComponent);
  // Offer sets this mark, and clearing it here lets the entrance play once for each race, not
  // again when the bar is reopened.
  if (Race().IsAnim()) {
    Race().IsAnim(false);
    ViewComponent->GetTransition("t0").Play();
  }
  // The presenter keeps a single callback, so this one replaces that of an earlier head bar.
  Race().UpdateTimeCallBack(Bound(this, [this](int64_t secondsLeft) { Refresh(secondsLeft); }));
}

// Before the next tick arrives, the time comes from the record.
void TimeLimitTotalView::_RefreshData(const IData*) { Refresh(Race().GetData().endtime); }

void TimeLimitTotalView::Refresh(int64_t secondsLeft) {
  auto& board = Child<ui::Panel>("total");
  ShowStandings(board);
  ShowTime(board, secondsLeft);
  SlideShareBar(board.Get("n20"), kHeadBarTrack);
}

void TimeLimitFinshView::_Init() {
  LanguageMgr::AddObserver(ViewComponent);
  Child("claim").OnClick(this, [this] { Claim(); });

  // Filling the board once is enough: wins, jumps and ticks leave the levels alone when the race
  // is no longer running.
  auto& board = Child<ui::Panel>("timelimit");
  ShowStandings(board);
  SlideShareBar(board.Get("n37"), kResultTrack);
  const int lead = Race().GetData().mylevel - Race().GetData().ailevel;
  // With 4 levels against 6 the lead is -2, which gives "aiwin". The word names both the
  // controller's page and the child to stamp, so the two must match; a draw gets no stamp.
  const char* outcome = lead > 0 ? "mywin" : lead < 0 ? "aiwin" : "nowin";
  board.GetController("c1").Select(outcome);
  if (lead != 0) Stamp(board.Get(outcome));
}

void TimeLimitFinshView::Stamp(ui::Widget& stamp) {
  stamp.SetScale(2);
  Slam(stamp, Bound(this, [this] { Thud(*ViewComponent); }));
}

void TimeLimitFinshView::Claim() {
  // GetAward raises the count, so it is reported first; the first race is then 0 here, as it is
  // when offered.
  SdkTrack::Track512Commit(TrackConfig::c_pk, Race().GetData().count);
  Race().GetAward();
  CloseRaceView<TimeLimitTotalView>();
  CloseRaceView<TimeLimitFinshView>();
}

}  // namespace plummet

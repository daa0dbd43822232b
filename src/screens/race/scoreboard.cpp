/*
 * Draws the state of the race into widgets that the caller hands over: avatars, levels, shares,
 * clock and bar. Nothing is kept here. The race data is read from the presenter during the call,
 * so a board shows new figures after another call and not by itself.
 */
#include "screens/race/scoreboard.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/ui/tweens.h"
#include "platform/ui/widgets/text.h"
#include "redeem/config/avatars.h"
#include "redeem/presenter/redeem_presenter.h"
#include "screens/race/race_presenter.h"

namespace plummet {
namespace {

// Beyond these the bar would run under one side's figures.
constexpr double kLeastShown = 0.4;
constexpr double kMostShown = 0.6;
constexpr float kBarOverlap = 31;
constexpr float kSlideSeconds = 0.5f;

const TimeLimitData& Race() { return TimeLimitPrecenter::Instance().GetData(); }

}  // namespace

std::string TimeLimitUtlis::MintuToString(int64_t dt) {
  return fmt::format("00：{:02}: {:02}", dt / 60, dt % 60);
}

void ShowAvatars(ui::Widget& player, ui::Widget& opponent) {
  const XRedeemPresenter& redeem = XRedeemPresenter::Instance();
  player.SetIcon(XRedeemUtlis::AvatarUrl(redeem.GetHeadID(), redeem.firstSelectGame()));
  opponent.SetIcon(XRedeemUtlis::AvatarUrl(Race().aiheadid, redeem.firstSelectGame()));
}

void ShowStandings(ui::Panel& board) {
  ShowAvatars(board.Get("myhead.myloader.myloader"), board.Get("aihead.myloader.myloader"));
  board.Get("mylevel").SetText(std::to_string(Race().mylevel));
  board.Get("ailevel").SetText(std::to_string(Race().ailevel));
  board.Get<ui::Text>("myaward").SetVariable("amount", ValueText(Race().myaward));
  board.Get<ui::Text>("aiaward").SetVariable("amount", ValueText(Race().aiaward));
}

void ShowTime(ui::Panel& board, int64_t seconds) {
  // Below zero the clock holds at zero. Unclamped, -5 would put "-5" in the place of the seconds.
  board.Get<ui::Text>("time").SetVariable("time",
                                          TimeLimitUtlis::MintuToString(std::max<int64_t>(0, seconds)));
}

void SlideShareBar(ui::Widget& bar, Vec2 track) {
  // Without an award there is nothing to divide by, and the bar rests at half. A share of 30 out
  // of 120 is lifted to 0.4, so on a track 200 wide the bar becomes 0.4 * 200 + 31 = 111 wide.
  const double part = Race().award > 0 ? Race().myaward / Race().award : 0.5;
  const float shown = static_cast<float>(std::clamp(part, kLeastShown, kMostShown));
  // A slide still under way would go on resizing the bar against the new one.
  KillTweens(bar);
  ui::TweenResize(bar, {shown * track.x + kBarOverlap, track.y}, kSlideSeconds);
}

}  // namespace plummet

// What the seconds do to a race: its end, the opponent's progress, and both of these after a restart.

#include <algorithm>

#include "framework/app/util/random_util.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/game_manager.h"
#include "screens/race/race_presenter.h"
#include "screens/race/race_views.h"

namespace plummet {

// Each tick first restores views, but only outside a game, then catches up on time away, and only
// then counts down. The end goes before the opponent's progress: if both counters run out in the
// same tick, the opponent gains no level.
void TimeLimitPrecenter::OnUpdate() {
  const GameMgr* game = GameMgr::Find();
  if (!game || SPlayer::curTime() <= 0) return;
  if (!game->GameIng) RestoreActivicty();
  if (!IsStart()) return;
  // This has to come before remainingtime is overwritten below, as the time away is measured from
  // the value that the last run saved.
  if (!std::exchange(_isreserveoffline, true)) OfflineGame();

  TimeLimitData& race = Change();
  --race.endtime;
  --race.aisecendtime;
  race.remainingtime = SPlayer::curTime();
  if (race.endtime <= 0) {
    FinshActivity();
  } else if (race.aisecendtime <= 0) {
    ++race.ailevel;
    // The opponent's next pace is chosen from the shares as they were before this level;
    // RefreshAward updates them afterwards.
    RefreshAI();
    RefreshAward();
  }
  if (_callback) _callback(race.endtime);
}

void TimeLimitPrecenter::RestoreActivicty() {
  // While races are switched off the flag is not touched, so a later tick can still restore the
  // views.
  if (!IsPK() || std::exchange(_restoreactivicty, true)) return;
  if (IsStart()) {
    Explain("恢复限时pk活动，开始状态");
    OpenRaceView<TimeLimitTotalView>();
  } else if (IsFinsh()) {
    Explain("恢复限时pk活动，结束状态");
    FinshAward();
  } else if (IsTrigger()) {
    Explain("恢复限时pk活动，触发状态");
    TriggerActivity();
  }
}

void TimeLimitPrecenter::OfflineGame() {
  Explain("恢复限时pk活动，离线时长");
  TimeLimitData& race = Change();
  // The limits keep the time away between zero and what is left, so a clock that was set back adds
  // nothing.
  const int64_t away =
      GameUtlis::RangeLimit<int64_t>(SPlayer::curTime() - race.remainingtime, race.endtime, 0);
  race.endtime -= away;

  const double secondsPerLevel = (race.mintime + race.maxtime) * 0.5;
  Explain("恢复限时pk活动，离线时长，平均时长", secondsPerLevel);
  Explain("恢复限时pk活动，离线时长", away);
  // With 60 to 120 seconds for a level the average is 90, so 300 seconds away give 3.33, rounded
  // to 3 levels.
  const int levels = secondsPerLevel > 0 ? GameUtlis::Round(static_cast<float>(away) / secondsPerLevel) : 0;
  race.ailevel += levels;
  Explain("恢复限时pk活动，离线时长，增加对手关卡", levels);
}

void TimeLimitPrecenter::FinshActivity() {
  IsStart(false);
  IsFinsh(true);
  // The ended flag stays set during a game, and the next TriggerActivity shows the result.
  if (GameMgr::Get().GameIng) {
    Explain("限时pk活动，正在游戏中，无法结束活动");
  } else {
    FinshAward();
  }
  Explain("限时pk活动，结束活动");
}

void TimeLimitPrecenter::RefreshAI() {
  TimeLimitData& race = Change();
  const double hoped = race.hopepercent * race.award;
  Explain("限时pk活动，我的奖励：", race.myaward);
  Explain("限时pk活动，希望奖励：", hoped);
  // With a pot of 100 and a hope of 0.4, a share of 50 is above 40, so the opponent hurries.
  const bool hurries = hoped < race.myaward;
  race.aisecendtime = hurries ? race.changetime : RandomUtil::Range(race.mintime, race.maxtime);
  Explain(hurries ? "限时pk活动，我的奖励大于希望奖励：" : "限时pk活动，我的奖励小于等于希望奖励：");
  Explain("限时pk活动，ai变化时间：", race.aisecendtime);
}

void TimeLimitPrecenter::RefreshAward() {
  TimeLimitData& race = Change();
  const float levels = static_cast<float>(race.mylevel + race.ailevel);
  // With 2 levels against 1 and a pot of 100, the opponent gets 33 and the player the remaining
  // 67, so the shares add up to the pot. With no levels won, the player holds all of it.
  race.aiaward = levels > 0 ? std::trunc(race.ailevel / levels * race.award) : 0;
  race.myaward = race.award - race.aiaward;
  Explain("限时pk活动，更新奖励ai：", race.aiaward);
  Explain("限时pk活动，更新奖励my：", race.myaward);
}

}  // namespace plummet

/*
 * Decides when a race is offered and takes its record from offered through running and ended to
 * claimed. TriggerActivity shows a race that is under way or offers a new one from a configured
 * tier, and the views it opens lead to StartActivity. FinshAward sets the next trigger level, and
 * GetAward pays the player's share and clears the ended flag. The state is in the saved record,
 * which the clock and the views share: GetData() reads it, and writes go through Change(), which
 * marks it for saving.
 */
#include "screens/race/race_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/util/random_util.h"
#include "game/game_manager.h"
#include "game/rewards/formulas.h"
#include "game/track_config.h"
#include "platform/storage/preferences.h"
#include "redeem/config/avatars.h"
#include "screens/kelvo_sdk.h"
#include "screens/race/race_views.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/sdk_track.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

constexpr char kFirstRunKey[] = "FrsitTimeLimit";

SDataOption<TimeLimitData>& Option() { return SDataManager::GetOption<TimeLimitData>(); }
const GameCoreConfig& Config() { return CoreDataPresenter::GameCoreConfig(); }

}  // namespace

const TimeLimitData& TimeLimitPrecenter::GetData() const { return Option().data; }

TimeLimitData& TimeLimitPrecenter::Change() {
  Option().SetDirty(true);
  return Option().data;
}

int TimeLimitPrecenter::Level() { return GameMgr::Get().DataMgr.GameData().level; }

// Adding 500 rounds to the nearest second: 1499 milliseconds give 1 and 1500 give 2.
int64_t TimeLimitPrecenter::GetTimestampToSeconds() { return (Util::localTimeStampMill() + 500) / 1000; }

void TimeLimitPrecenter::OnInit() { Option(); }

void TimeLimitPrecenter::InitConfig() {
  // The configured first level is taken only once; from then on FinshAward sets the trigger level,
  // which this must not overwrite.
  if (!Preferences::Has(kFirstRunKey)) {
    Preferences::Set(kFirstRunKey, kFirstRunKey);
    Change().trigglelevel = Config().miscelConfig.frist_pk_level;
    // Stored without its level, the mark would end races for good.
    Option().SaveNow();
  }
  SPlayer::listener().OnSecondTick(this, [this] { OnUpdate(); });
}

bool TimeLimitPrecenter::IsPK() const {
  const GameAbData& switches = CoreDataPresenter::GameAbData();
  // Without tiers there are no races, so TriggerActivity does not get as far as choosing from an
  // empty list.
  return switches.pk_switch == 1 && switches.openMoney() && !Config().timeLimitConfig.empty();
}

void TimeLimitPrecenter::TriggerActivity() {
  if (!IsPK()) return;
  if (IsStart()) {
    Explain("当前限时pk活动已经处于打开状态，打开头部界面");
    return OpenRaceView<TimeLimitTotalView>();
  }
  if (IsFinsh()) return FinshAward();

  const double share = ExcelContrl::Ins().GetDianemdThousandPrcent();
  if (share >= Config().miscelConfig.pk_close) {
    return Explain("当钻石进度万分比≥限时PK活动关闭参数时，不再出现限时PK活动");
  }
  // Only the exact level counts: with a trigger level of 12, neither 11 nor 13 brings an offer.
  if (GetData().trigglelevel != Level()) return;

  const std::vector<TimeLimitConfig>& tiers = Config().timeLimitConfig;
  const TimeLimitConfig& tier = RandomUtil::GetSuitData(tiers, &TimeLimitConfig::percent, share);
  Explain("限时pk活动，当前钻石系数万分比为：", share);
  // The tier is a reference into the list, so the difference of the pointers is its index.
  Explain("限时pk活动，取得数据id为：", &tier - tiers.data());
  Offer(tier);
}

void TimeLimitPrecenter::Offer(const TimeLimitConfig& tier) {
  TimeLimitData& race = Change();
  race.istrigger = race.isanim = true;
  race.nextlevel = tier.level;
  race.award = tier.diamond;
  race.mylevel = race.ailevel = 0;
  // Both sides start at half. RefreshAward would give the player the whole pot while no levels are
  // won, and RefreshAI below compares this share with the hoped one.
  race.myaward = race.aiaward = race.award * 0.5;
  race.hopepercent = tier.hopediamond;
  race.mintime = tier.mintime;
  race.maxtime = tier.maxtime;
  race.changetime = tier.changetime;
  // Tiers give minutes and the record holds seconds, so 30 becomes 1800.
  race.time = tier.time * int64_t{60};
  race.aiheadid = RandomUtil::Range(0, XRedeemUtlis::kAvatarCount);
  RefreshAI();

  // After the first claimed race the matching view is enough, and it starts the race by itself;
  // before that, the player has to press a button.
  if (race.count > 0) return OpenRaceView<TimeLimitAniView>();
  SdkTrack::Track512Commit(TrackConfig::s_pk, race.count);
  OpenRaceView<TimeLimitView>();
}

void TimeLimitPrecenter::TriggerState() {
  if (IsPK() && GetData().trigglelevel == Level()) Change().istrigger = true;
}

void TimeLimitPrecenter::StartActivity() {
  TimeLimitData& race = Change();
  race.endtime = race.time;
  // A race that is left before its first tick has been away since now, not since the last race.
  race.remainingtime = SPlayer::curTime();
  race.isstart = true;
  race.istrigger = false;
  _isreserveoffline = true;
  Explain("限时pk活动，开始活动");
  OpenRaceView<TimeLimitTotalView>();
}

void TimeLimitPrecenter::AddActivictyLevel() {
  if (!IsStart()) return;
  ++Change().mylevel;
  Explain("限时pk活动，增加关卡：", GetData().mylevel);
  RefreshAward();
}

void TimeLimitPrecenter::JumpLevel(int level) {
  if (!IsStart()) return;
  // Level() must still be the level before the jump: going from 10 to 15 adds 5, and going back
  // adds nothing.
  const int won = GetData().mylevel + std::max(0, level - Level());
  Change().mylevel = std::min(won, GameData::kHighestLevel);
  RefreshAward();
}

void TimeLimitPrecenter::FinshAward() {
  if (!IsFinsh()) return;
  // A gap of 5 at level 20 puts the next offer at level 26.
  Change().trigglelevel = GetData().nextlevel + Level() + 1;
  Explain("限时pk活动，结束活动,下一次触发关卡为：", GetData().trigglelevel);
  OpenRaceView<TimeLimitTotalView>();
  OpenRaceView<TimeLimitFinshView>();
}

void TimeLimitPrecenter::GetAward() {
  if (!IsFinsh()) return;
  TimeLimitData& race = Change();
  // The flag is cleared before the payment, so a second call returns at the check above.
  race.isfinsh = false;
  ++race.count;
  Explain("限时pk活动，结算奖励：", race.myaward);
  RewardPresenter::Instance().Add(RewardItemType::Diamond, race.myaward, RewardEffect::Fly);
  // The claim and the diamonds are saved together, as a save with only one of them could pay the
  // share twice or lose it.
  SDataManager::SaveAllDataTogether();
}

double TimeLimitPrecenter::GetDiamondPercent() const {
  const double expected = KelvoSdk::Diamid() + GetData().hopepercent * GetData().award;
  // The result is in ten-thousandths: 200 diamonds held and half of a pot of 100, against a
  // maximum of 1000, give 2500.
  return expected / Config().miscelConfig.diamind_max * 10000;
}

}  // namespace plummet

/*
 * Maps prizes to icons and reads the calendar for the wheel, with the day and the countdown both
 * taken from Now so that they agree on when midnight is.
 */
#include "screens/wheel/wheel_utilities.h"

#include <fmt/core.h>

#include "framework/app/root/player.h"
#include "framework/app/util/util.h"

namespace plummet {
namespace {

std::tm Now() {
  // A game clock of 0 or less counts as not yet known.
  return Util::TimeStampToDate(SPlayer::curTime() > 0 ? SPlayer::curTime() : Util::localTimeStamp());
}

}  // namespace

std::string SpinUtlis::GetUrl(SpinPrize type) {
  switch (type) {
    case SpinPrize::Cards:
      return "ui://General/img_heart";
    case SpinPrize::BigDiamonds:
    case SpinPrize::Diamonds:
      return "ui://General/ico_钻石";
    case SpinPrize::Gold:
      return "ui://General/ico_coin";
    case SpinPrize::SkinChip:
      return "ui://General/ico_skin";
    default:
      return "ui://General/null";
  }
}

std::string SpinUtlis::AmountText(float amount) { return "+ " + ValueText(amount); }

int SpinUtlis::GetDay() { return Now().tm_mday; }

std::string SpinUtlis::GetTimeStr() {
  const std::tm now = Now();
  // At 20:52:51 this gives 23 - 20, 59 - 52 and 60 - 51, so "03h: 07m: 09s".
  return fmt::format("{:02}h: {:02}m: {:02}s", 23 - now.tm_hour, 59 - now.tm_min, 60 - now.tm_sec);
}

}  // namespace plummet

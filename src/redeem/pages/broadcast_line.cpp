/*
 * Moves one line of text from right to left, waits, and starts again with a new made-up winner.
 * Init has to come first, as it finds the text; until then OnUpdate does nothing. startRun tells
 * the two phases apart, and delayTime counts down the wait between runs.
 */
#include "redeem/pages/broadcast_line.h"

#include "framework/app/util/random_util.h"
#include "platform/core/time.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

constexpr float kPixelsPerSecond = 300;

RedeemGameType RandomGame() { return RandomUtil::ArrayRandom(XRedeemPresenter::Instance().GetGameList()); }

}  // namespace

void RunTextComp::Init(FromId source) {
  fromId = source;
  runText = Get<ui::Text>("runText.title");
  UpdateText();
}

void RunTextComp::OnUpdate() {
  if (!runText) return;
  if (!startRun) {
    delayTime -= Time::Delta();
    if (delayTime > 0) return;
    UpdateText();
    startRun = true;
  }
  runText->SetX(runText->X() - Time::Delta() * kPixelsPerSecond);
  // The run ends when the right edge has passed the left border: in a parent 1000 wide, a text of
  // 500 travels 1500 pixels, which takes 5 seconds.
  if (runText->X() + runText->Width() < 0) {
    startRun = false;
    delayTime = static_cast<float>(RandomUtil::FromTo(1, 10));
  }
}

void RunTextComp::UpdateText() {
  runText->SetVariable("account", GetRandomAccountStr());
  if (fromId == fromId_Skin) {
    runText->SetText(Translate("Congratulations to {account=} redeeming the {skin=} reward."));
    runText->SetVariable("skin", GetRandomSkinStr());
  } else {
    runText->SetText(Translate("Congratulations to {account=} redeeming {coins=}"));
    runText->SetMarkupVariable("coins", GameRedeemText());
  }
  // Starts just beyond the right edge, out of sight until OnUpdate moves it.
  runText->SetX(Parent()->Width());
}

std::string RunTextComp::GetRandomAccountStr() {
  std::string account(1, static_cast<char>(RandomUtil::sign() > 0 ? RandomUtil::FromTo('A', 'Z')
                                                                  : RandomUtil::FromTo('0', '9')));
  for (int stars = 0; stars < RandomUtil::FromTo(3, 10); ++stars) account += '*';
  return account;
}

std::string RunTextComp::GetRandomSkinStr() try {
  const auto roles = SkinChipPresenter::Instance().GetSkinChipShowList(RandomGame());
  return roles.empty() ? "" : Translate(RandomUtil::ArrayRandom(roles).name);
} catch (const std::exception&) {
  return "";
}

// The at(0) throws when there are no entries, and the handler around the whole body turns that
// into an empty text.
std::string RunTextComp::GameRedeemText() try {
  const RedeemGameType game = RandomGame();
  return fmt::format("<img src='{}' width='40' height='40'/> +{}", XRedeemHelper::GetGameCoinIcon(game),
                     XRedeemPresenter::Instance().GetRedeemShowList().at(0).GetRewardValWithGameID(game));
} catch (const std::exception&) {
  return "";
}

}  // namespace plummet

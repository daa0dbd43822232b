/*
 * Plays one game from level 7 to level 10 and takes a named picture of the screens on the way:
 * cards, revival offer, score, rewards, chests and the strip. Each step starts where the one
 * before ended, so the order of the calls matters, and the waits pick the moment of each picture.
 */
#include "game/rewards/formulas.h"
#include "platform/storage/preferences.h"
#include "screens/kelvo_sdk.h"
#include "screens/quiet_play.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

struct Phone {
  const char* language;
  Int2 size;
};

// Every screen of a level in turn, in each language and window shape: all their buttons must be in reach.
class LevelTour : public QuietPlay, public testing::WithParamInterface<Phone> {
 protected:
  void Look(const std::string& screen, double after = 1) {
    Run(after);
    Shot(std::string("tour_") + GetParam().language + "_" + screen);
  }
};

TEST_P(LevelTour, EveryButtonIsInReach) {
  // Size, seed and language must be set before the launch. The seed is the code of the language's
  // second letter, 110 for the n of en, so each language plays its own repeatable game.
  options.size = GetParam().size;
  options.seed = GetParam().language[1];
  Preferences::Set(LanguageMgr::SaveKey, GetParam().language);
  Earning(true);
  LaunchAt(7);
  Look("01_ready");
  Tap("MainView/_card");
  Look("02_cards");
  Tap("_claim");
  Run(2);

  DiePastHalfway();
  Look("03_revive", 1.4);
  Tap("_nothanks");
  Look("04_score", 2);
  Tap("_restart");

  WinLevel();
  Look("05_reward", 3.2);
  Tap("GetAwardView/claim");
  Look("06_lever", 0.3);
  Await("the stamp", [] { return FindShown("double"); });
  Look("07_stamp", 0.85);
  RunUntilLevel(8);
  Look("08_banner", 0.9);

  WinLevel();
  Look("09_chests", 2.5);
  PickChest();
  Look("10_chest_reward", 3);
  Tap("btnClaim");
  Look("11_counters", 0.7);
  Run(3);
  Tap("BounsView/_continue");
  RunUntilLevel(9);

  // The level is 9 here, so this is the reward configured for level 9.
  KelvoSdk::OpenMultipleReward(ExcelContrl::Ins().GetMultipleData(Level()));
  Tap("btnAd");
  Await("the stamp", [] { return FindShown("mulText"); });
  Look("12_strip", 0.9);
  RunUntilLevel(10);
}

INSTANTIATE_TEST_SUITE_P(Phones, LevelTour,
                         testing::Values(Phone{"en", {540, 960}}, Phone{"es", {540, 960}},
                                         Phone{"zh", {960, 720}}, Phone{"ar", {540, 1170}}),
                         [](const auto& phone) { return phone.param.language; });

}  // namespace
}  // namespace plummet

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "framework/app/dialogs/dialog_manager.h"
#include "game/needs.h"
#include "platform/storage/resources.h"
#include "play/play.h"
#include "screens/revive/score_dialog.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A dialog whose layout cannot be read: the game says so once, and goes on as if the player had closed it
// without a choice.
class UnmadeDialogs : public Play {
 protected:
  // Puts the game's own layout in the way with one member taken out, and gives the game's own.
  std::string Spoil(const std::string& layout, const char* member) {
    // As a layout spoilt after the start had checked it: the start would refuse it.
    checkFiles = false;
    const std::string own = Resources::Read(layout);
    Json spoilt = Json::parse(own);
    spoilt.erase(member);
    WriteAsset(layout, spoilt.dump());
    return own;
  }
};

TEST_F(UnmadeDialogs, TheLevelsFlowGoesOnWithoutThem) {
  const struct {
    const char* dialog;
    const char* layout;
    const char* member;
    int level;  // the one that is played; the next one is built without the dialog
  } cases[] = {
      {"GetAwardView", "uibundles/GetAwardView/award_way.json", "children", 1},
      {"BounsView", "uibundles/BounsView/chest_choice.json", "children", 4},
      {"HybridView", "uibundles/HybridView/chest_reward.json", "children", 4},
      {"EvaluateDialog", "uibundles/Evaluate/rating.json", "children", 4},
  };
  for (const auto& [dialog, layout, member, level] : cases) {
    SCOPED_TRACE(dialog);
    const std::string own = Spoil(layout, member);
    LaunchAt(level);
    PlayOnTo(level + 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("The dialog {} cannot be made", dialog))));
    // The second time it is not tried again, and the game goes on as before.
    PlayOnTo(level + 2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOpen(dialog));
    Uninstall();
    WriteAsset(layout, own);
  }
}

TEST_F(UnmadeDialogs, WithoutTheReviveOfferTheScoreComes) {
  Spoil("uibundles/GameOverView/revive_offer.json", "children");
  LaunchAt(2);
  BreakDownTo(BlocksLeft() / 2 - 1);
  Die();
  AwaitDialog("SettleView");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The dialog GameOverView cannot be made")));
  Tap("SettleView/_restart");
  PlayOnTo(3);
}

TEST_F(UnmadeDialogs, WithoutTheScoreTheLevelIsPlayedAgain) {
  Spoil("uibundles/SettleView/score_dialog.json", "children");
  LaunchAt(2);
  const int blocks = BlocksLeft();
  BreakDownTo(blocks - 2);
  SettleView::OpenDialog();
  EXPECT_EQ(BlocksLeft(), blocks);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The dialog SettleView cannot be made")));
  PlayOnTo(3);
}

// One of the activities that the next level tells fails, and the next level is built all the same.
TEST_F(UnmadeDialogs, ANextLevelStepThatFailsLeavesTheLevelToBeBuilt) {
  struct FailingRace : RaceHooks {
    void AddActivictyLevel() override { throw std::runtime_error("the race failed"); }
  };
  LaunchAt(2);
  Port<RaceHooks>::Plug<FailingRace>();
  PlayOnTo(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("the race failed"));
  EXPECT_GT(BlocksLeft(), 0);
  EXPECT_FALSE(SDialogManager::hasAnyDialog());
}

}  // namespace
}  // namespace plummet

/*
 * Checks the number on a counter while its balance changes, and the short tips on the top layer.
 * The wallet changes at once, while the animation sends icons across the top layer and rolls the
 * text until it shows the balance. The tests step through the frames, read the text and count what
 * is left on that layer.
 */
#include <set>

#include "framework/app/ui/top_layer.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/text.h"
#include "services/counters/reward_refresh_config.h"
#include "services/tips/big_tips.h"
#include "services/wallet/reward_presenter.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;
using enum RewardItemType;

class Counters : public ServicesTest {
 protected:
  void SetUp() override {
    Start();
    EnterMainScene();
    Wallet().Add(Gold, 10);
    gold = ui::Stage::Root().Add(ui::Make<ui::Text>());
    animation.emplace(std::make_unique<RewardRefreshConfig>(gold, nullptr, nullptr, gold, nullptr, nullptr));
  }

  static RewardPresenter& Wallet() { return RewardPresenter::Instance(); }

  std::set<std::string> TextsDuring(double seconds) {
    std::set<std::string> texts;
    // Sixty steps make a second. The set keeps each text once, so a set of just "10" means the
    // text did not change in that time.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Step();
      texts.insert(gold->GetText());
    }
    return texts;
  }

  Handle<ui::Text> gold;
  std::optional<RewardRefreshAnimation> animation;
};

TEST_F(Counters, IconsFlyAndThenTheNumberRollsInWholeUnits) {
  Wallet().Add(Gold, 14, RewardEffect::Fly);
  Run(0.5);
  EXPECT_EQ(STopUILayer::instance().ChildCount(), 20);
  // Added without an effect while the icons fly: the text waits at 10 and then rolls to 25, which
  // is 10 + 14 + 1.
  Wallet().Add(Gold, 1);
  EXPECT_THAT(TextsDuring(0.5), ElementsAre("10"));
  EXPECT_THAT(TextsDuring(1.5), AllOf(SizeIs(Gt(5)), Each(Not(HasSubstr(".")))));
  EXPECT_EQ(gold->GetText(), "25");
  EXPECT_EQ(STopUILayer::instance().ChildCount(), 0);
  EXPECT_THAT(TakeSounds(), AllOf(SizeIs(AllOf(Ge(2), Le(4))), Each(HasSubstr("007_get_coin"))));

  Wallet().Add(Gold, 0.5, RewardEffect::NumberRoll);
  EXPECT_THAT(TextsDuring(1), Contains(StartsWith("25.2")));
}

TEST_F(Counters, EndOnTheBalanceWheneverItChangesDuringAnEffect) {
  for (const RewardEffect effect : {RewardEffect::Fly, RewardEffect::NumberRoll}) {
    // Spends the gold at 35 different moments, from frame 0 to frame 136, and the text must come
    // back to 10 after each.
    for (int frames = 0; frames < 140; frames += 4) {
      Wallet().Add(Gold, 100, effect);
      Step(frames);
      Wallet().Cost(Gold, 100);
      Run(2.5);
      ASSERT_EQ(gold->GetText(), "10") << "spent after " << frames << " frames";
    }
  }
}

TEST_F(Counters, IconsOutliveTheirScreenHarmlessly) {
  Wallet().Add(Gold, 5, RewardEffect::Fly);
  Run(0.15);
  animation.reset();
  gold->Dispose();
  Run(2);
  EXPECT_EQ(STopUILayer::instance().ChildCount(), 0);
}

using Tips = ServicesTest;

std::vector<std::string> ShownTips() {
  std::vector<std::string> texts;
  for (ui::Widget* tip : STopUILayer::instance().Children()) texts.push_back(tip->GetText());
  return texts;
}

TEST_F(Tips, AThirdReplacesTheSecondAndAllFadeAway) {
  Boot();
  BigTips::ShowTips("first");
  BigTips::ShowTips("second");
  BigTips::ShowTips(ResultCode::NotEnoughGold);
  Run(0.2);
  EXPECT_THAT(ShownTips(), ElementsAre("first", "Not enough gold"));
  Run(0.9);
  // Shown 1.1 seconds after the others, this tip takes a place of its own instead of replacing
  // one. At 1.8 seconds the two old ones are gone.
  BigTips::ShowTips("late");
  Run(0.4);
  EXPECT_THAT(ShownTips(), ElementsAre("first", "Not enough gold", "late"));
  Run(0.3);
  EXPECT_THAT(ShownTips(), ElementsAre("late"));
  BigTips::ClearBigTips();
  EXPECT_THAT(ShownTips(), IsEmpty());
}

}  // namespace
}  // namespace plummet

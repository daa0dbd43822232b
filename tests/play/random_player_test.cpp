/*
 * Plays the game with seeded random input and fails on a reported error, a negative wallet entry
 * or a state it cannot get out of. Each action draws from one die and often reads the game's
 * summary to see whether a dialog is open. Waiting advances a shared frame count, which decides
 * when the run stops to prove that a level can still be played and when it ends. The die must be
 * seeded before the first action, or a seed would not repeat its run.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/summary.h"
#include "platform/automation/automation_agent.h"
#include "platform/core/numbers/random.h"
#include "platform/core/time.h"
#include "platform/ui/stage.h"
#include "play/play.h"
#include "redeem/presenter/redeem_data.h"

namespace plummet {
namespace {

// Gives the fallback only when the variable is unset; text that is not a number counts as 0, since
// atoi gives 0 for it.
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

// Lists a parent before its children. A hidden or untouchable panel ends the descent, so nothing
// inside it is listed.
void CollectShown(ui::Widget& widget, std::vector<ui::Widget*>& all) {
  if (!widget.IsShown() || !widget.touchable) return;
  all.push_back(&widget);
  if (auto* panel = widget.As<ui::Panel>()) {
    for (ui::Widget* child : panel->Children()) CollectShown(*child, all);
  }
}

// A seeded player who does anything at any time, from a fresh install, on each platform and page version.
// PLUMMET_RANDOM_FRAMES and PLUMMET_RANDOM_SEED make the run longer or different.
class RandomPlayer : public Play, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    // The upper bound of Int is exclusive, so the size itself is never an index. Repeats weigh the
    // choice: {1, 1, 1, 2, 3} gives 1 three times in five. The list must not be empty.
    return choices.begin()[dice.Int(0, static_cast<int>(choices.size()))];
  }

  void Wait(int least, int most) {
    const int count = dice.Int(least, most + 1);
    Step(count);
    frames += count;
  }

  static Vec2 Screen() { return Application::Get().screenSize; }
  // Braces evaluate left to right, so the first draw is always x and a seed gives the same point.
  Vec2 Anywhere() { return Screen() * Vec2{dice.Float(), dice.Float()}; }

  // Mostly a button, as a blind finger would seldom get far.
  Vec2 SomethingToTap() {
    std::vector<ui::Widget*> all;
    CollectShown(ui::Stage::Root(), all);
    const bool buttonsOnly = dice.Int(0, 4) > 0;
    std::erase_if(all, [&](ui::Widget* widget) {
      return (buttonsOnly && widget->Kind() != "button") || !IsReachable(*widget);
    });
    // Chests are tried before the widgets, each with one chance in three: with two of them, 4 in 9
    // draws still go on to a widget.
    for (const Json& chest : Summary().value("chests", Json::array())) {
      if (dice.Int(0, 3) == 0) return {chest["x"], chest["y"]};
    }
    return all.empty() ? Anywhere() : CenterOf(*all[dice.Int(0, static_cast<int>(all.size()))]);
  }

  void TapSomething() {
    // Chosen once, so repeated taps land on the same spot even if the first one changed what is
    // there.
    const Vec2 at = SomethingToTap();
    for (int taps = OneOf({1, 1, 1, 2, 3}); taps > 0; --taps) {
      TapAt(at);
      Wait(0, 6);
    }
    if (!ui::Stage::Focused()) return;
    const char* text =
        OneOf({"player@example.com", "", "7", "-3", "61", "1e308", "nan", "[img]x[/img]{a=b}", "名字 اسم"});
    AutomationAgent().Type(text, dice.Int(0, 2));
  }

  // With an eye on the pieces, or levels would never be won.
  void Dive() {
    const bool careful = dice.Int(0, 4) > 0;
    for (int turns = dice.Int(5, 300); turns > 0; --turns) {
      const Json state = Summary();
      if (!state["dialogs"].empty()) break;
      // A careless dive holds throughout; a careful one lets go while black is underneath.
      const bool hold = !careful || state["under"] != "black";
      if (hold != Application::Get().pointer.isDown) hold ? Press(Screen() * Vec2(0.5f, 0.7f)) : Release();
      Wait(2, 2);
    }
    // One dive in eight leaves the finger down for whatever comes next.
    if (dice.Int(0, 8) > 0) Release();
  }

  void Swipe() {
    Press(SomethingToTap());
    for (int moves = dice.Int(1, 4); moves > 0; --moves) Drag(Anywhere());
    Release();
  }

  void Disturb() {
    const int away = OneOf({0, 5, 400, 90000});
    switch (dice.Int(0, 8)) {
      case 0:
        return KillAndRestart(away);
      case 1:
        return QuitAndRestart(away);
      case 2:
        return Device(fmt::format(R"({{"ads": {{"outcome": "{}", "seconds": {}}}}})",
                                  OneOf({"reward", "reward", "close", "fail"}), OneOf({0, 1, 6})));
      case 3:
        Switches(fmt::format(R"({{"{}": {}}})",
                             OneOf({"daily_spin", "pk_switch", "show_video", "fun_rate_switch",
                                    "show_add_redeem", "reward_level_interval", "audit_mode_switch"}),
                             OneOf({1, 1, 1, 2, 3, -1})));
        // The frame count serves as a round number that grows as the run goes on.
        return Device(fmt::format(R"({{"ab": {{"eid": {{"round": {}}}}}}})", frames));
      case 4:
        return Device(fmt::format(R"({{"Is": {{"{}": {}}}}})",
                                  OneOf({"NetworkOk", "InitNtpTime", "AllowGameFun"}), dice.Int(0, 4) > 0));
      case 5:
        return engine->Resize(OneOf<Int2>({{540, 960}, {540, 1170}, {960, 720}}));
      default:
        Pause();
        Resume(away);
    }
  }

  void DoAnything() {
    const int roll = dice.Int(0, 100);
    if (roll < 3) return Disturb();
    if (roll < 8) return Swipe();
    if (roll < 12) return TapAt(Anywhere());
    if (roll < 30) return Wait(1, 120);
    // With a dialog open, rolls 30 to 74 fall through to a tap, which makes taps 70 in 100 instead
    // of 25.
    if (roll < 75 && Summary()["dialogs"].empty()) return Dive();
    TapSomething();
    Wait(0, 40);
  }

  // Whatever has happened, a patient player gets back to breaking blocks.
  bool FindsTheWayBack() {
    Device(R"({"ads": {"outcome": "reward", "seconds": 0}, "Is": {"NetworkOk": true, "InitNtpTime": true}})");
    for (int tries = 0; tries < 1500; ++tries) {
      const Json before = Summary();
      if (before["dialogs"].empty()) Dive();
      // Dive may have ended with the finger still down.
      Release();
      if (const Json after = Summary();
          after["level"] != before["level"] || after["blocks"] < before["blocks"])
        return true;
      TapSomething();
      Wait(20, 40);
    }
    return false;
  }

  Random dice;
  // Only Wait adds to this.
  int frames = 0;
};

TEST_P(RandomPlayer, NeverBreaksTheGame) {
  const auto [platform, pageVersion] = GetParam();
  options.platform = std::array{Platform::Android, Platform::IPhone, Platform::Editor}.at(platform);
  // Platform and page version take a digit each, so runs never share a seed: 1, platform 2 and
  // page 3 give 123.
  options.seed = FromEnvironment("PLUMMET_RANDOM_SEED", 1) * 100 + platform * 10 + pageVersion;
  dice = Random(options.seed);
  newcomer = true;
  Store(XRedeemData{.version = pageVersion});
  Launch();

  constexpr int kFramesBetweenChecks = 5000;
  for (const int total = FromEnvironment("PLUMMET_RANDOM_FRAMES", 10000); frames < total;) {
    // Counted from the current frame, as the way back uses up frames too.
    for (const int check = frames + kFramesBetweenChecks; frames < check;) {
      DoAnything();
      if (dice.Int(0, 50) == 0) engine->Draw();
      ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "frame " << frames << " of " << Summary();
      ASSERT_THAT(Wallet(), testing::Each(testing::Pair(testing::_, testing::Ge(0))));
      TakeEvents(Journal::Entry::Kind::Native);
      TakeEvents(Journal::Entry::Kind::Vibrate);
      TakeSounds();
    }
    if (FindsTheWayBack()) continue;
    Shot("stuck");
    FAIL() << "stuck at frame " << frames << " in " << Summary();
  }
  fmt::print("{} frames, ending on level {}\n", frames, Summary()["level"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RandomPlayer,
                         testing::Combine(testing::Range(0, 3), testing::Values(1, 2, 3)));

}  // namespace
}  // namespace plummet

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/automation/ui_queries.h"
#include "platform/core/data/record.h"
#include "services/wallet/reward_types.h"
#include "support/engine_test.h"

namespace plummet {

struct GameData;

// The whole game, played as a player does. A test sets the stage with Device, Store and `options`, and then
// calls Launch; from then on every restart comes back to the main scene by itself. Whatever does not happen
// in time throws, so a script needs no checks between its steps.
class Play : public EngineTest {
 protected:
  // Patches the device profile, now and after every restart.
  void Device(const std::string& mergePatch);
  // The same for the members of the game's A/B server, as in Switches(R"({"show_video": 2})").
  void Switches(const std::string& members) { Device(R"({"ab": {"ab_ad_interval": )" + members + "}}"); }

  // Switches the earning features on or off.
  void Earning(bool on);
  // How videos end from now on, and after how long.
  void Videos(const std::string& outcome, int seconds = 0);
  // Stores a record as an earlier run would have.
  template <class Saved>
  void Store(const Saved& record) {
    StoreRecord(std::string(Saved::kFullName), Record::ToText(record));
  }

  // Boots, and waits out the loading screen.
  void Launch();
  // Unless this is set, or the test stores a redeem record of its own, the player has been through the guide.
  bool newcomer = false;
  // Off for a test of what the game does with a file that it finds spoilt only when it comes to use it.
  bool checkFiles = true;

  // Quits and deletes the saves; the stage may then be set for another Launch.
  void Uninstall();

  // Waits until a finger can reach the widget and it has stopped moving, then taps it. See ui_queries.h.
  void Tap(const std::string& path);
  // Taps the input and replaces its text.
  void Type(const std::string& path, const std::string& text);
  void Await(const std::string& what, const std::function<bool()>& done, double limitSeconds = 30);
  void AwaitDialog(const std::string& name) {
    Await(name, [&] { return IsOpen(name); });
  }
  void AwaitClosed(const std::string& name) {
    Await(name + " to close", [&] { return !IsOpen(name); });
  }

  // Stores progress as if the levels before this one had been played; for before Launch.
  void StoreLevel(int level);
  // Stores a player who chose a game on the version-3 page and has been through the redeem guide.
  void StorePastTheGuide();
  // Leaves the top dialog with `leaveTop` until none is open; a stream of dialogs that never ends throws.
  void LeaveEveryDialog(const std::function<void()>& leaveTop);
  void LaunchAt(int level);
  static GameData& Progress();
  static int Level();
  static int BlocksLeft();
  void RunUntilLevel(int level);
  // The test player, who uses only the finger and lifts it at the end. It holds over white and lets go over
  // black, until no more than `left` blocks stand.
  void BreakDownTo(int left);
  void WinLevel() { BreakDownTo(0); }
  // It holds on the next black piece until the ball is dead.
  void Die();
  // Far enough down to be offered a revive.
  void DiePastHalfway();
  // It taps the first closed chest, as soon as one may be picked.
  void PickChest();
  // It wins level after level and takes whatever the screens between them offer, until this one is built.
  void PlayOnTo(int level);
  // Puts the finger on the tower or lifts it, and runs one frame.
  void Hold(bool down);

  // The newcomer, who taps only what the game puts forward. It waits to be asked, and is told no once nothing
  // has asked for a while.
  [[nodiscard]] bool AwaitPrompt();
  void AnswerPrompt();
  // The guide's step that is lit, or 0.
  static int LitStep();

  // A dialog or a view.
  static bool IsOpen(const std::string& name);
  static std::string TextAt(const std::string& path) { return TextOf(Shown(path)); }
  // In atoms.
  static std::map<RewardItemType, int64_t> Wallet();
  // In units.
  static double Held(RewardItemType type) { return static_cast<double>(Wallet().at(type)) / kAtomsPerUnit; }
  static void Give(RewardItemType type, int units);
  // The calls of one native method since native calls were last taken, each as its JSON array of arguments.
  std::vector<std::string> TakeNativeCalls(const std::string& method);
  // The names of the tracking events among them.
  std::vector<std::string> TakeTracked();

  // Writes <name>.png to the folder that PLUMMET_SHOTS names, if it is set.
  void Shot(const std::string& name);

  void OnStarted() override;

 private:
  static void StoreRecord(const std::string& fullName, const std::string& json);
  void PlayAFrame();
  void AnswerScreens();

  std::vector<std::string> patches_;
  bool launched_ = false;
};

}  // namespace plummet

#include "game/gameplay.h"

#include <nlohmann/json.hpp>

#include "game/needs.h"

namespace plummet {
namespace {

struct Notebook {
  std::vector<std::string> asked;
  std::function<void()> chestRewardClosed;
};

void Note(const char* what) { Single<Notebook>().asked.emplace_back(what); }

struct NotedDialogs : ResultDialogs {
  void OpenReviveOffer() override { Note("revive offer"); }
  void OpenScore() override { Note("score"); }
  void OpenLevelReward(const MultipleRewardData&) override { Note("level reward"); }
  void OpenChestChoice() override { Note("chest choice"); }
  void OpenChestReward(const HybridData&, std::function<void()> closed) override {
    Note("chest reward");
    // Kept until CloseChestReward calls it, so a test decides when the player claims. A later
    // chest replaces the callback of an earlier one.
    Single<Notebook>().chestRewardClosed = std::move(closed);
  }
};

struct NotedWheel : WheelHooks {
  void AddTurnTask() override { Note("wheel counts"); }
};

struct NotedRace : RaceHooks {
  void AddActivictyLevel() override { Note("race counts"); }
  void TriggerState() override { Note("race waits"); }
  void TriggerActivity() override { Note("race offered"); }
};

struct NotedRating : RatingHooks {
  bool IsAllowed() override { return true; }
  void OpenDialog() override { Note("rating"); }
};

}  // namespace

void Gameplay::LaunchAt(int level) {
  Earning(false);
  // The qualified name matters: this method hides the one of the base class and would otherwise
  // call itself.
  Play::LaunchAt(level);
  Port<ResultDialogs>::Plug<NotedDialogs>();
  Port<WheelHooks>::Plug<NotedWheel>();
  Port<RaceHooks>::Plug<NotedRace>();
  Port<RatingHooks>::Plug<NotedRating>();
  Run(1);
}

void Gameplay::LaunchTower(const std::vector<Segment>& segments) {
  WriteLevel("1", segments);
  LaunchAt(1);
}

void Gameplay::WriteLevel(const std::string& name, const std::vector<Segment>& segments,
                          const std::string& patch) {
  Json level{
      {"angle", 1}, {"rad", -3}, {"bumpheight", 0.4}, {"blockdownspeed", 0.004}, {"pushdownspeed", 0.3}};
  // The three arrays run in parallel: entry i of each together describes segment i. Without
  // segments the keys are missing altogether.
  for (const Segment& segment : segments) {
    level["blockconfigX"].push_back(segment.shape);
    level["blockconfigY"].push_back(segment.pattern);
    level["blockconfigZ"].push_back(segment.layers);
  }
  // Applied last, so a test can overrule what was just written, for example to leave the arrays
  // with unequal lengths.
  level.merge_patch(Json::parse(patch));
  WriteAsset("jsonmeta/Level_" + name + ".json", level.dump());
}

// Leaves the finger down, so a following Run goes on with the same dive.
void Gameplay::HoldUntil(const std::function<bool()>& done) {
  Hold(true);
  Await("the hold to have its effect", done);
}

void Gameplay::HoldFor(int frames) {
  Hold(true);
  // Pressing counts as one of the frames, hence one less here; frames must be at least 1.
  Step(frames - 1);
  Hold(false);
}

std::vector<SceneObject*> Gameplay::Named(const std::string& name, const SceneObject& root) {
  std::vector<SceneObject*> found;
  root.Walk([&](SceneObject& object) {
    if (object.name == name) found.push_back(&object);
  });
  return found;
}

std::vector<std::string> Gameplay::TakeAsked() { return std::exchange(Single<Notebook>().asked, {}); }

// Needs a chest reward that was opened before, since calling an empty std::function throws.
void Gameplay::CloseChestReward() { Single<Notebook>().chestRewardClosed(); }

}  // namespace plummet

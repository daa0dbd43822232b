/*
 * Checks the life of scene objects: component hooks, parenting, templates, rosters and background
 * scene loads. A Probe component writes the name of each hook it receives into one shared log, and
 * TakeHooks reads and empties that log, so a check sees just what happened since the last one.
 * Probe also counts its updates in a described field, which lets the template test follow values
 * through loading and cloning.
 */
#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/scene/object_tweens.h"
#include "platform/scene/roster.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::HasSubstr;

struct Heard {
  std::string hooks;
};

struct Probe : Component {
  int number = 0;
  bool destroysItself = false;

  void Note(const char* hook) { Single<Heard>().hooks += std::string(hook) + " "; }
  // Describing the field is what lets a template set it by name and a clone carry it over.
  void Describe(Record& member) override { member("number", number); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override {
    // Destroy runs OnDestroy at once, so the log reads destroy before update. The component must
    // stay in memory until this method returns, because it still touches number.
    if (destroysItself) Object().Destroy();
    Note("update");
    ++number;
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
};

class Scene : public EngineTest {
 protected:
  void OnStarted() override { Templates::Register<Probe>("Probe"); }
  static std::string TakeHooks() { return std::exchange(Single<Heard>().hooks, ""); }
};

TEST_F(Scene, HooksRunInOrderAndOnlyWhileActive) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject::Create("child", &parent).Add<Probe>();
  // Two and a half physics steps run two whole ones and carry the half over to the next frame.
  engine->Frame(2.5f * Time::kPhysicsStep);
  EXPECT_EQ(TakeHooks(), "create start step step update late ");
  parent.SetActive(false);
  Step();
  EXPECT_EQ(TakeHooks(), "");
  // Switching off and on between frames leaves no trace: start is not called a second time.
  for (const bool active : {true, false, true}) parent.SetActive(active);
  Step();
  EXPECT_EQ(TakeHooks(), "step update late ");
}

TEST_F(Scene, AnObjectMayDestroyItselfFromItsOwnCallbacks) {
  SceneObject& byHook = SceneObject::Create("hook");
  byHook.Add<Probe>().destroysItself = true;
  SceneObject& byTween = SceneObject::Create("tween");
  // A tween of zero length completes in the first frame and destroys its target while the second
  // tween on the same object is still running. That one must go too, as the count of zero at the
  // end shows.
  TweenLocalScale(byTween, Vec3(2), 0).OnComplete([&] { byTween.Destroy(); });
  TweenLocalScale(byTween, Vec3(3), 1);
  Step(2);
  EXPECT_EQ(TakeHooks(), "create start step destroy update ");
  EXPECT_EQ(World::Get().CountObjects(), 0);
  EXPECT_EQ(CountTweens(), 0);
}

TEST_F(Scene, ANewParentKeepsTheWorldPlacement) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  SceneObject& child = SceneObject::Create("child");
  child.SetPosition({4, 0, 0});
  child.SetEuler({25, 120, 10});
  child.SetParent(&parent);
  // The parent's z axis points along world x and its scale is 2, so the world point (4, 0, 0)
  // becomes (0, 0, 2) inside it. The child's turn of 120 likewise becomes 120 - 90 = 30.
  EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-4);
  EXPECT_LT(glm::distance(child.LocalEuler(), {25, 30, 10}), 1e-2);
  parent.SetLocalEuler(Vec3(0));
  // With the parent's turn gone, the local (0, 0, 2) is just scaled by 2.
  EXPECT_LT(glm::distance(child.Position(), {0, 0, 4}), 1e-4);
}

TEST_F(Scene, ATemplateIsMergedOverItsBaseAndCopiesCarryState) {
  WriteAsset(
      "Base.json",
      R"({"tag": "T", "children": [{"name": "a", "layer": 3, "components": {"Probe": {"number": 1}}}]})");
  WriteAsset(
      "Kind.json",
      R"({"base": "Base", "children": [{"name": "a", "components": {"Probe": {"number": 5}}}, {"name": "b"}]})");
  // Children are matched by name: a keeps its layer 3 from the base and takes number 5 from Kind,
  // while b is added as a second child.
  SceneObject& object = Templates::Instantiate("Kind");
  Step();
  const SceneObject& copy = object.Clone();
  EXPECT_EQ(copy.tag, "T");
  EXPECT_EQ(copy.Children().size(), 2u);
  EXPECT_EQ(copy.Child("a").layer, 3);
  // The one update before cloning raised 5 to 6, and the clone copies the live value. A fresh
  // instance below starts at 5 again, so running an object does not write into its template.
  EXPECT_EQ(copy.Child("a").Get<Probe>().number, 6);
  EXPECT_EQ(Templates::Instantiate("Kind").Child("a").Get<Probe>().number, 5);
}

TEST_F(Scene, ARosterKeepsTheOrderOfJoiningWhateverLeavesAndComesBack) {
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c"}) probes.push_back(&SceneObject::Create(name).Add<Probe>());
  const auto names = [] {
    std::string all;
    for (const Probe* probe : Roster<Probe>::All()) all += probe->Object().name;
    return all;
  };
  for (Probe* probe : probes) Roster<Probe>::Join(*probe);
  Roster<Probe>::Leave(*probes[0]);
  EXPECT_EQ(names(), "bc");
  Roster<Probe>::Leave(*probes[1]);
  // Coming back means joining at the end: c is alone here, b makes it cb, then a makes it cba.
  Roster<Probe>::Join(*probes[1]);
  Roster<Probe>::Join(*probes[0]);
  EXPECT_EQ(names(), "cba");
  Roster<Probe>::Leave(*probes[2]);
  // Leaving twice must do no harm. Destroying a member below removes it without a call to Leave.
  Roster<Probe>::Leave(*probes[2]);
  probes[0]->Object().Destroy();
  EXPECT_EQ(names(), "b");
}

TEST_F(Scene, ABadTemplateIsNamed) {
  // In turn: broken JSON, a base that is itself, a missing base, an unknown component and a scale
  // that is no list.
  for (const char* text : {"{", R"({"base": "Bad"})", R"({"base": "Gone"})",
                           R"({"components": {"Ghost": {}}})", R"({"scale": 2})"}) {
    WriteAsset("Bad.json", text);
    EXPECT_THAT([] { Templates::Load("Bad"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("Template Bad")))
        << text;
  }
}

TEST_F(Scene, ABackgroundLoadWaitsAtTheGate) {
  WriteAsset("Scenes/Next.json", R"({"children": [{"name": "new"}]})");
  const Handle<SceneObject> old = SceneObject::Create("old"), kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();
  EXPECT_EQ(Scenes::LoadInBackground("Nowhere"), nullptr);

  const auto load = Scenes::LoadInBackground("Next");
  // Set before the first frame passes, or the scene might change at once.
  load->allowActivation = false;
  Run(1);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(old);
  load->allowActivation = true;
  // One frame is enough to swap the scenes: old goes, kept stays and new appears.
  Step();
  EXPECT_TRUE(load->IsDone() && kept && !old && World::Get().FindByName("new"));
  EXPECT_EQ(Scenes::Current(), "Next");
}

}  // namespace
}  // namespace plummet

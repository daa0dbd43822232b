/*
 * Swaps the world's contents for a scene, a template whose children are cloned into root objects.
 * Open does so within one call; the background load reads one template per frame through Templates
 * and then calls Open, which finds the scene already built. The caller follows that load through
 * the shared SceneLoad, where the routine writes progress and failure and the caller may hold back
 * activation.
 */
#include "platform/scene/scenes.h"

#include <fmt/core.h>

#include "platform/core/data/record.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

struct CurrentScene {
  std::string name;
};

struct Preloads {
  std::vector<std::string> templates;
  void Describe(Record& member) { member("preload", templates); }
};

std::string PathOf(const std::string& scene) { return "Scenes/" + scene; }

// The templates that the scene lists are read ahead, and one that fails is logged and read again on use. The
// scene itself must be read, or whatever waits for it is told why.
Routine Load(std::string name, std::shared_ptr<SceneLoad> load) {
  std::vector<std::string> paths;
  try {
    paths = Record::Parse<Preloads>(Resources::Read(PathOf(name) + ".json")).templates;
  } catch (const std::exception& failure) {
    load->failure = fmt::format("{}.json: {}", PathOf(name), failure.what());
  }
  if (!load->failure.empty()) co_return;
  for (size_t done = 0; done <= paths.size(); ++done) {
    // The scene itself counts as one more step: with two preloads progress goes 0, 0.3, 0.6, and
    // reaches 0.9 once all are read.
    load->progress = SceneLoad::kReady * static_cast<float>(done) / static_cast<float>(paths.size() + 1);
    co_await NextFrame();
    if (done < paths.size()) {
      Guarded([&] { Templates::Load(paths[done]); });
      continue;
    }
    try {
      Templates::Load(PathOf(name));
    } catch (const std::exception& failure) {
      load->failure = failure.what();
    }
  }
  if (!load->failure.empty()) co_return;
  load->progress = SceneLoad::kReady;
  // At least one frame passes at kReady, even when activation was allowed all along.
  do co_await NextFrame();
  while (!load->allowActivation);
  Scenes::Open(name);
  load->progress = 1;
}

}  // namespace

void Scenes::Open(const std::string& name) {
  // Read before the world is cleared, so that a scene that cannot be read throws and leaves the
  // current one standing.
  const SceneObject& scene = Templates::Load(PathOf(name));
  World::Get().ClearScene();
  Single<CurrentScene>().name = name;
  for (const SceneObject* root : scene.Children()) root->Clone();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
  if (!Templates::Exists(PathOf(name))) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  StartRoutine(Owner::App(), Load(name, load));
  return load;
}

const std::string& Scenes::Current() { return Single<CurrentScene>().name; }

}  // namespace plummet

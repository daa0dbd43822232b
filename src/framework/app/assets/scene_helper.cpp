/*
 * Starts background scene loads and steers each one through a callback. LoadSceneAsync refuses a
 * request while the routine in loading_ still runs; otherwise Load polls the operation once a
 * frame and reports failure, start and end. The callback's answers decide whether the scene may
 * come in early, at the end, or when the callback itself allows it.
 */
#include "framework/app/assets/scene_helper.h"

#include "framework/app/util/util.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

constexpr float kNearlyLoaded = 0.8f;

bool CallIfSet(const auto& callback, const SceneCallback::Operation& load) {
  if (callback) callback(load);
  return callback != nullptr;
}

// Both parameters are taken by value, because the routine goes on after its caller's references
// may have ended.
Routine Load(std::string sceneName, std::shared_ptr<SceneCallback> callback) {
  const auto load = Scenes::LoadInBackground(sceneName);
  if (!load) {
    callback->OnSceneLoadFailed("Can not AsyncScene " + sceneName);
    co_return;
  }
  // With no sceneLoadStart set, the simple callback answers false, so the scene is held back until
  // the end step below lets it in.
  load->allowActivation = callback->OnSceneLoadStart(load);
  while (load->progress <= kNearlyLoaded) {
    if (!load->failure.empty()) co_return callback->OnSceneLoadFailed(load->failure);
    co_await NextFrame();
  }
  if (!callback->OnSceneLoadEnd(load)) load->allowActivation = true;
}

}  // namespace

void SimpleSceneCallbackImpl::OnSceneLoadFailed(const std::string& log) {
  Util::LogDebug(SceneHelper::TAG, "CallbackImpl", log);
}

bool SimpleSceneCallbackImpl::OnSceneLoadStart(const Operation& load) {
  return CallIfSet(sceneLoadStart, load);
}
bool SimpleSceneCallbackImpl::OnSceneLoadEnd(const Operation& load) { return CallIfSet(sceneLoadEnd, load); }

SceneHelper& SceneHelper::instance() {
  auto& helper = Single<Handle<SceneHelper>>();
  if (!helper) {
    helper = SceneObject::Create("[SceneHelper]").Add<SceneHelper>();
    helper->Object().KeepAcrossScenes();
  }
  return *helper;
}

bool SceneHelper::LoadSceneAsync(const std::string& sceneName, const std::string& from,
                                 std::shared_ptr<SceneCallback> callback) {
  const std::string request = fmt::format("GetItemAsset->{}->LoadScene= {}", from, sceneName);
  // A request refused here never reaches its callback; the caller learns of it only from the
  // result.
  if (isSceneLoading()) {
    if (Util::IsLog())
      LogWarning(Util::ToLogMessage(TAG, request + " -> isSceneLoading=true,CanNotLoadNow!!!"));
    return false;
  }
  if (!callback) callback = std::make_shared<SimpleSceneCallbackImpl>();
  if (sceneName.empty()) {
    callback->OnSceneLoadFailed("Can not empty SceneName!!");
    return false;
  }
  Util::Trace("{}", request);
  loading_ = StartRoutine(Load(sceneName, callback));
  return true;
}

}  // namespace plummet

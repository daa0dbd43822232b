/*
 * Ties the systems to the scene: the host object's component passes its frame update on to them.
 */
#include "framework/game/systems/sys_manager.h"

#include "framework/app/util/reflection.h"

namespace plummet {

void LogLoading(const std::type_info& type, bool again) {
  Log((again ? "已經加載" : "加載") + ReflectionUtils::FullName(type) + "系統");
}

void ObjectBase::DestoryObj(Handle<SceneObject> object) {
  if (object) object->Destroy();
}

void ObjectBase::_Update() { SysManager::UpdateSys(); }

void SysManager::InitSys() {
  auto& host = Single<SysManager>().host_;
  // The handle is empty again once the host is destroyed, so a later call makes a new one.
  if (host) return;
  Log("初始化系统！");
  host = SceneObject::Create("REZuzezuze").Add<plummet::ObjectBase>();
}

}  // namespace plummet

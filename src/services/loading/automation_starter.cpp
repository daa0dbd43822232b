/*
 * Creates the "[AutomationObject]" object, and with logging on keeps it across scenes and gives it
 * the automation agent.
 */
#include "services/loading/automation_starter.h"

#include "framework/app/util/util.h"
#include "platform/automation/automation_agent.h"
#include "platform/scene/scene_object.h"

namespace plummet {

void AutomationStarter::Init() {
  SceneObject& object = SceneObject::Create("[AutomationObject]");
  if (!Util::IsLog()) return;
  object.KeepAcrossScenes();
  object.Add<AutomationAgent>();
}

}  // namespace plummet

/*
 * Registers component classes with the scene templates, each under a fixed name.
 */
#include "framework/game/wiring.h"

#include "framework/app/camera/camera_fit.h"
#include "framework/game/canvas/button_scale.h"
#include "framework/game/canvas/canvas_view.h"
#include "framework/game/canvas/event_trigger.h"
#include "framework/game/device/screen_fit.h"
#include "platform/scene/templates.h"

namespace plummet {

void WireGameFramework() {
  // These strings are the keys that templates use, so renaming a class must leave its string
  // alone, or templates that name it no longer find it.
  Templates::Register<ButtonScale>("ButtonScale");
  Templates::Register<EventTriggerListener>("EventTriggerListener");
  Templates::Register<IView>("IView");
  Templates::Register<ItemView>("ItemView");
  Templates::Register<SCameraAdjust>("SCameraAdjust");
  Templates::Register<SFieldOfViewSyncScale>("SFieldOfViewSyncScale");
  Templates::Register<ScreenAdaptationTools>("ScreenAdaptationTools");
  Templates::Register<SpriteTools>("SpriteTools");
}

}  // namespace plummet

/*
 * Ties component classes to the texts by which templates name them. Engine's constructor calls it
 * as its last step, when the asset folders are set and the preferences open.
 */
#include "platform/engine/engine_components.h"

#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shatter/shatter_scheduler.h"
#include "platform/physics/shatter/uv_mapper.h"
#include "platform/render/camera.h"
#include "platform/render/effects/animator.h"
#include "platform/render/effects/particle_emitter.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sun_light.h"
#include "platform/scene/templates.h"
#include "platform/ui/scene_panel.h"

namespace plummet {

void RegisterEngineComponents() {
  // Class and text are tied only by a line like this one. Renaming the class leaves the text
  // alone, while changing the text also means changing the templates that use it.
  Templates::Register<Animator>("Animator");
  Templates::Register<AudioSource>("AudioSource");
  Templates::Register<Camera>("Camera");
  Templates::Register<CanvasTarget>("CanvasTarget");
  Templates::Register<Collider>("Collider");
  Templates::Register<MeshRenderer>("MeshRenderer");
  Templates::Register<ParticleEmitter>("ParticleEmitter");
  Templates::Register<RigidBody>("RigidBody");
  Templates::Register<ShatterScheduler>("ShatterScheduler");
  // The text leaves out the ui namespace, so the registered name is plain ScenePanel.
  Templates::Register<ui::ScenePanel>("ScenePanel");
  Templates::Register<SpriteRenderer>("SpriteRenderer");
  Templates::Register<SunLight>("SunLight");
  Templates::Register<TrailRenderer>("TrailRenderer");
  Templates::Register<UvMapper>("UvMapper");
}

}  // namespace plummet

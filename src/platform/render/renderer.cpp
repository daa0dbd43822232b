/*
 * Holds a renderer's material, shared until a copy of its own is asked for, and keeps the renderer
 * on a roster while enabled.
 */
#include "platform/render/renderer.h"

#include "platform/core/data/record.h"
#include "platform/scene/roster.h"

namespace plummet {

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
  if (!material) return;
  shared_ = std::move(material);
  own_.reset();
}

// Later calls return the same copy, until SetSharedMaterial drops it.
Material& Renderer::OwnMaterial() { return own_ ? *own_ : own_.emplace(*shared_); }

void Renderer::Describe(Record& member) {
  Material material = SharedMaterial();
  member("material", material);
  SetSharedMaterial(std::make_shared<Material>(std::move(material)));
}

void Renderer::OnEnable() {
  seen_ = false;
  Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }

}  // namespace plummet

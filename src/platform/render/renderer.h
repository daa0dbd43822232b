#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace plummet {

class DrawList;

// Base of the components that are drawn. Copies share a material until one asks for its own.
class Renderer : public Component {
 public:
  const Material& SharedMaterial() const { return own_ ? *own_ : *shared_; }
  void SetSharedMaterial(std::shared_ptr<const Material> material);
  // This renderer's own copy of its material, made on first use. Ask again rather than keep the reference.
  Material& OwnMaterial();

  virtual Bounds WorldBounds() const = 0;
  virtual void Draw(DrawList& list) const = 0;

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Renderer(const char* shader) : shared_(std::make_shared<Material>(shader)) {}

 private:
  friend void UpdateVisibility();

  std::shared_ptr<const Material> shared_;
  std::optional<Material> own_;
  bool seen_ = false;
};

}  // namespace plummet

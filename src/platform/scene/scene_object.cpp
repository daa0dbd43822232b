/*
 * Builds, copies, moves and destroys the nodes of the scene tree, and keeps activeInTree_ in step
 * with the ancestors. Create and Clone both end in Enter, which puts the whole tree in place and
 * marks it live before the first OnCreate. Destroy takes the tree out of reach before it runs the
 * last hooks. Hooks may change the tree, so the loops that call them walk snapshots or go by
 * index.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/graveyard.h"
#include "platform/core/type_name.h"
#include "platform/scene/world.h"

namespace plummet {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>();
  object->name = std::move(name);
  return Enter(std::move(object), parent);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const { return Enter(Copy(), parent); }

SceneObject::Owned SceneObject::Copy() const {
  auto copy = std::make_unique<SceneObject>();
  copy->name = name;
  copy->tag = tag;
  copy->layer = layer;
  copy->active_ = active_;
  copy->position_ = position_;
  copy->rotation_ = rotation_;
  copy->scale_ = scale_;
  copy->components_.reserve(components_.size());
  for (const auto& component : components_) {
    const Component& original = *component;
    // MakeComponent leaves copy_ null for a type without a copy constructor.
    if (!original.copy_) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied");
    // The copy is not live yet, so Attach only stores the component, and its OnCreate waits for
    // Enter.
    copy->Attach(original.copy_(original));
  }
  for (const Owned& child : children_) copy->children_.emplace_back(child->Copy())->parent_ = copy.get();
  return copy;
}

SceneObject& SceneObject::Enter(Owned owned, SceneObject* parent) {
  if (parent && parent->IsGone()) ThrowGone(typeid(SceneObject));
  SceneObject& object = *owned;
  object.parent_ = parent;
  // Siblings chooses the list by parent_, so parent_ must be set first.
  object.Siblings().push_back(std::move(owned));

  std::vector<Component*> components;
  object.Walk([&](SceneObject& each) {
    each.live_ = true;
    // Walk visits a parent before its children, so the parent's flag is already settled here.
    each.activeInTree_ = each.active_ && (!each.parent_ || each.parent_->activeInTree_);
    for (const auto& component : each.components_) components.push_back(component.get());
  });
  // Runs once everything is live, so OnCreate can find its neighbours and children. A component
  // that a hook adds meanwhile is not in this list; Attach creates it.
  for (Component* component : components) component->Create();
  return object;
}

void SceneObject::Destroy() {
  if (IsGone()) return;
  std::vector<Component*> components;
  Walk([&](SceneObject& each) {
    // All objects are retired before the first hook runs, so a hook that destroys one of them
    // again does nothing.
    each.Retire();
    each.activeInTree_ = false;
    for (const auto& component : each.components_) components.push_back(component.get());
  });
  // The memory lasts until the frame ends, which lets the hooks below still use their object.
  FreeAtFrameEnd(Detach());
  for (Component* component : components) {
    // With activeInTree_ now false, a running component gets OnDisable here, ahead of OnDestroy.
    component->UpdateRunning();
    if (component->created_) Guarded([&] { component->OnDestroy(); });
    component->Retire();
  }
}

std::vector<SceneObject::Owned>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : World::Get().roots_;
}

SceneObject::Owned SceneObject::Detach() {
  auto& siblings = Siblings();
  const auto place = std::ranges::find(siblings, this, &Owned::get);
  // Moved out before the erase, which would otherwise delete the object.
  Owned self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (IsGone() || parent == parent_) return;
  if (parent && parent->IsGone()) ThrowGone(typeid(SceneObject));
  // Climbs from the new parent to its root. Meeting this object on the way would mean a loop cut
  // off from the world.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be put below itself");
  }
  // Read before the move, because afterwards they would be worked out through the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();

  Owned self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  MarkMoved();
  if (keep == Keep::WorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes 3.
    SetLocalScale(parent ? scale / parent->Scale() : scale);
  }
  UpdateActive();
}

void SceneObject::SetActive(bool active) {
  active_ = active;
  UpdateActive();
}

void SceneObject::UpdateActive() {
  const bool active = live_ && active_ && !IsGone() && (!parent_ || parent_->activeInTree_);
  // An unchanged object ends the walk, so a branch that is switched off itself is not visited when
  // its ancestors change.
  if (active == activeInTree_) return;
  activeInTree_ = active;
  // By index, because a hook may add a component and so move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->UpdateRunning();
  for (SceneObject* child : Children()) child->UpdateActive();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children(children_.size());
  std::ranges::transform(children_, children.begin(), &Owned::get);
  return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Owned& child : children_) {
    // Only the first child of a given name is followed: with two children called "a", the path
    // "a/b" looks in the first alone.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
  SceneObject* child = FindChild(path);
  if (!child) throw std::runtime_error(fmt::format("{} has no child {}", name, path));
  return *child;
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit) const {
  visit(const_cast<SceneObject&>(*this));
  for (SceneObject* child : Children()) child->Walk(visit);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  // On a destroyed object the component is retired at once, and Create then returns without
  // calling OnCreate.
  if (IsGone()) component.Retire();
  if (live_) component.Create();
  return component;
}

void SceneObject::Notify(const std::function<void(Component&)>& call) {
  // Checked anew for each component, since the call before may have destroyed the object.
  for (size_t i = 0; i < components_.size() && !IsGone(); ++i) Guarded([&] { call(*components_[i]); });
}

void SceneObject::Send(std::string_view message, const std::any& argument) {
  Notify([&](Component& component) { component.OnMessage(message, argument); });
}

void SceneObject::ThrowMissing(const std::type_info& component) const {
  throw std::runtime_error(fmt::format("{} has no {}", name, TypeName(component)));
}

}  // namespace plummet

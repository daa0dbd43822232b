#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/numbers/math.h"
#include "platform/scene/component.h"

namespace plummet {

// A node of the scene tree: a placement, components and children. Its parent owns it, or else the world.
class SceneObject final : public Tracked {
 public:
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // A live copy of this object or template with all below it, at the same local placement under `parent`.
  SceneObject& Clone(SceneObject* parent = nullptr) const;
  // Takes the object and all below it out of the game now; the memory goes when the frame ends.
  void Destroy();
  // For an object without a parent: it survives scene changes.
  void KeepAcrossScenes() { kept_ = true; }

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  enum class Keep { WorldPlacement, LocalPlacement };
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
  // A snapshot, so the tree may change while it is walked.
  std::vector<SceneObject*> Children() const;
  // By names joined with "/"; null when there is none.
  SceneObject* FindChild(std::string_view path) const;
  // The same, but a missing child throws.
  SceneObject& Child(std::string_view path) const;

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(ToWorld()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales from the root down; exact unless a scaled ancestor has turned children.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  const Mat4& ToWorld() const;
  Vec3 PointToWorld(Vec3 local) const { return Vec3(ToWorld() * Vec4(local, 1)); }
  Vec3 PointToLocal(Vec3 world) const;

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(MakeComponent<T>()));
  }

  // The first component that is a T; null when there is none.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The same, but a missing component throws.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  // The first T of this object and of each one below it, depth first, inactive ones included.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    Walk([&](SceneObject& object) {
      if (T* found = object.Find<T>()) all.push_back(found);
    });
    return all;
  }

  // Visits this object and all below it, depth first.
  void Walk(const std::function<void(SceneObject&)>& visit) const;
  // Calls each component, enabled or not, until the object is destroyed; failures are logged.
  void Notify(const std::function<void(Component&)>& call);
  // No receiver is required.
  void Send(std::string_view message, const std::any& argument = {});

  template <class T>
  static std::unique_ptr<Component> MakeComponent() {
    std::unique_ptr<Component> component = std::make_unique<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      component->copy_ = [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
      };
    }
    return component;
  }

 private:
  friend class Templates;
  friend class World;
  using Owned = std::unique_ptr<SceneObject>;

  Component& Attach(std::unique_ptr<Component> component);
  Owned Copy() const;
  static SceneObject& Enter(Owned object, SceneObject* parent);
  std::vector<Owned>& Siblings() const;
  Owned Detach();
  void UpdateActive();
  void MarkMoved();
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  SceneObject* parent_ = nullptr;
  std::vector<Owned> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 toWorld_{1};
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInTree_ = false;
  bool live_ = false;  // false in templates
  bool kept_ = false;
};

}  // namespace plummet

/*
 * Lends out parked scene objects and widgets, and makes new ones only when nothing suitable is
 * parked. Recycling hides an object and appends it to its queue; the getters search from the front
 * and show what they find again.
 */
#include "framework/game/systems/pool_sys.h"

#include <algorithm>

#include "platform/scene/templates.h"
#include "platform/ui/packages.h"

namespace plummet {
namespace {

constexpr Vec3 kParkingPlace{0, 6, 0};

constexpr auto kAny = [](const auto&) { return true; };

// Null when none that is wanted is parked.
template <class T>
T* TakeOldest(std::deque<Handle<T>>& parked, auto wanted) {
  // Handles of destroyed objects read as null and must go first, because `wanted` may dereference
  // what it is given.
  std::erase_if(parked, [](Handle<T> handle) { return !handle; });
  const auto found = std::find_if(parked.begin(), parked.end(), wanted);
  if (found == parked.end()) return nullptr;
  T* taken = found->Get();
  parked.erase(found);
  return taken;
}

}  // namespace

SceneObject& IPool::GetObj(const std::string& path) {
  SceneObject* object = TakeOldest(objects_, kAny);
  if (!object) return Templates::Instantiate(path);
  object->SetActive(true);
  return *object;
}

SceneObject& IPool::GetAppointObj(const std::string& name) {
  if (SceneObject* object = TakeOldest(objects_, [&](auto parked) { return parked->name == name; })) {
    object->SetActive(true);
    return *object;
  }
  SceneObject& copy = Templates::Instantiate("Game/" + name);
  // A later call finds the copy by this name once it has been recycled.
  copy.name = name;
  return copy;
}

void IPool::RecycleObj(SceneObject& object) {
  // Position is not restored on reuse, so the borrower has to place the object itself.
  object.SetPosition(kParkingPlace);
  object.SetActive(false);
  objects_.push_back(object);
}

ui::Widget& IPool::GetFGobj(const std::string& url) {
  ui::Widget* widget = TakeOldest(widgets_, kAny);
  if (!widget) {
    widget = &ui::Packages::Create(url);
    widget->name = url;
  }
  widget->SetVisible(true);
  return *widget;
}

void IPool::RecycleGObj(ui::Widget& widget) {
  widget.SetVisible(false);
  widgets_.push_back(widget);
}

}  // namespace plummet

/*
 * A table of slots records which Tracked object lives where, and an Id finds its object only while
 * the generations match. Construction takes a vacant slot, and retiring empties it for reuse.
 */
#include "platform/core/handle.h"

#include <stdexcept>
#include <vector>

#include "platform/core/type_name.h"

namespace plummet {
namespace {

struct Slot {
  Tracked* tenant = nullptr;
  uint32_t generation = 1;
};

// Outside the application scope, because the scope's own instances are tracked. Slot numbers start at 1.
constinit std::vector<Slot> slots;
constinit std::vector<uint32_t> vacant;

}  // namespace

Tracked::Tracked() {
  if (vacant.empty()) {
    slots.emplace_back();
    vacant.push_back(slots.size());
  }
  Slot& slot = slots[vacant.back() - 1];
  slot.tenant = this;
  id_ = {vacant.back(), slot.generation};
  vacant.pop_back();
}

Tracked::~Tracked() { Retire(); }

Tracked* Tracked::Find(Id id) {
  if (id.slot == 0) return nullptr;
  const Slot& slot = slots[id.slot - 1];
  return slot.generation == id.generation ? slot.tenant : nullptr;
}

void Tracked::Retire() {
  // Lets the destructor follow an earlier Retire; otherwise the slot would be listed as vacant
  // twice and given to two objects.
  if (IsGone()) return;
  // After {3, 1} retires, slot 3 is at generation 2, so old handles stay empty even with a new
  // tenant.
  slots[id_.slot - 1] = {nullptr, id_.generation + 1};
  vacant.push_back(id_.slot);
}

void ThrowGone(const std::type_info& type) {
  throw std::logic_error("Used an empty handle to " + TypeName(type));
}

}  // namespace plummet

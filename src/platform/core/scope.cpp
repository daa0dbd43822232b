/*
 * Keeps a stack of destroyers and runs them newest first.
 */
#include "platform/core/scope.h"

#include <vector>

namespace plummet {
namespace {

constinit std::vector<void (*)()> destroyers;

}  // namespace

void Scope::OnEnd(void (*destroy)()) { destroyers.push_back(destroy); }

void Scope::End() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    // Popped before the call, because destroying an instance may push another destroyer.
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace plummet

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace plummet::ui {

struct Package;
class Widget;

// Paints components, and what code fills as a screen shows it, for nobody, a few texts at a time, which
// leaves their layouts and letters in the caches and has the picture worker make their pictures. It keeps no
// widget from one step to the next.
class Warmer {
 public:
  // Builds, for one step, what is painted; the warmer disposes of it after.
  using Making = std::function<Widget&()>;

  void Add(const Package& package);
  // After all that waits.
  void Add(Making making);
  // `density` is the root's. A frame that `opens` something, and those that animate the opening, are left
  // alone, which would otherwise bear the warming on top of it. An opening that asks for the warming, as the
  // HUD's does, does not hold it back. A step also places a large picture that was made ahead.
  void Step(float density, bool opens);
  void Hold(bool held) { held_ = held; }

 private:
  // Paints until the step has made its share of `texts`. False once the component has no widgets left.
  bool PaintNext(const Making& making, float density, size_t& texts);

  std::set<std::string> packages_;
  std::deque<Making> waiting_;
  size_t painted_ = 0;
  bool held_ = false;
  bool underWay_ = false;  // it has stepped since it last had nothing to do
  int64_t heldUntil_ = 0;  // frame
};

}  // namespace plummet::ui

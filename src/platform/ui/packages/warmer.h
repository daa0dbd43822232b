#pragma once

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
  // `density` is the root's.
  void Step(float density);

 private:
  // False once the component has no widgets left.
  bool PaintNext(const Making& making, float density);

  std::set<std::string> packages_;
  std::deque<Making> waiting_;
  size_t painted_ = 0;
};

}  // namespace plummet::ui

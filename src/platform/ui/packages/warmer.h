#pragma once

#include <deque>
#include <set>
#include <string>

namespace plummet::ui {

struct Package;

// Paints components for nobody, a few texts at a time, which leaves their layouts and letters in the caches
// and has the picture worker make their pictures. It keeps no widget from one step to the next.
class Warmer {
 public:
  void Add(const Package& package);
  // `density` is the root's.
  void Step(float density);

 private:
  // False once the component has no widgets left.
  bool PaintNext(const std::string& url, float density);

  std::set<std::string> packages_;
  std::deque<std::string> waiting_;
  size_t painted_ = 0;
};

}  // namespace plummet::ui

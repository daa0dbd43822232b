#pragma once

#include <vector>

#include "platform/ui/panel.h"

namespace plummet {

// The way to the next award level: a dot for each level, a chest on the last, and an arrow that hops on from
// the level just won.
class ProgessTools : public Tracked {
 public:
  explicit ProgessTools(ui::Panel& host) : _component(host) {}

  // `target` is the won level's place among the `count`, which is at least 1.
  void InitItemDot(int count, int target);

 private:
  void LayOut(int count, int target);
  void Hop(int from);
  void Arrive(int from);
  void JitterBox();
  void Select(int dot, std::string_view controller, std::string_view page);
  Vec2 TopOf(int dot) const;
  bool IsLast(int dot) const { return dot + 1 == std::ssize(_dots); }

  Handle<ui::Panel> _component;
  std::vector<Handle<ui::Panel>> _dots;
};

}  // namespace plummet

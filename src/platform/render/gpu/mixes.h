#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/core/numbers/math.h"
#include "platform/core/scope.h"

namespace plummet {

// A driver samples a picture whose sides are powers of two by code of its own, side by side.
enum class Sides { Powers, WideOnly, HighOnly, Neither };
inline constexpr std::array kAllSides{Sides::Powers, Sides::WideOnly, Sides::HighOnly, Sides::Neither};
Sides SidesOf(Int2 size);
// The smallest size of that kind.
Int2 SizeWith(Sides sides);
const char* NameOf(Sides sides);

// A mix is what makes a driver build code for a draw call: the program, the blending, the depth and the kind
// of picture. Building it stalls the frame that first draws it, so a rehearsal draws every mix that the
// painters can draw before any screen needs one, and this keeps count of what was drawn after it.
class Mixes {
 public:
  static Mixes& Get() { return Single<Mixes>(); }

  // From the painters, the first time each draws a mix.
  void FirstDrawn(std::string mix);
  void EndRehearsal() { rehearsed_ = true; }
  bool IsRehearsed() const { return rehearsed_; }
  // The mixes drawn for the first time after the rehearsal, in order.
  const std::vector<std::string>& Late() const { return late_; }

 private:
  bool rehearsed_ = false;
  std::vector<std::string> late_;
};

// One painter's mixes: hears its draws, and tells the log of each new one.
template <class Mix>
class MixRecord {
 public:
  void Drawn(const Mix& mix) {
    if (drawn_.insert(mix).second) Mixes::Get().FirstDrawn(mix.Name());
  }

 private:
  std::set<Mix> drawn_;
};

}  // namespace plummet

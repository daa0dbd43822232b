/*
 * Sorts picture sizes by which sides are powers of two, gives a sample size for each kind, and
 * keeps the names of mixes first drawn after the rehearsal.
 */
#include "platform/render/gpu/mixes.h"

#include <bit>

namespace plummet {

Sides SidesOf(Int2 size) {
  // True for 1, 2 or 64, false for 0 or 48.
  const bool wide = std::has_single_bit(static_cast<unsigned>(size.x)),
             high = std::has_single_bit(static_cast<unsigned>(size.y));
  if (wide) return high ? Sides::Powers : Sides::WideOnly;
  return high ? Sides::HighOnly : Sides::Neither;
}

Int2 SizeWith(Sides sides) {
  const bool wide = sides == Sides::Powers || sides == Sides::WideOnly,
             high = sides == Sides::Powers || sides == Sides::HighOnly;
  return {wide ? 2 : 3, high ? 2 : 3};
}

const char* NameOf(Sides sides) {
  // In the order of Sides, whose number is the index.
  constexpr std::array kNames{"powers of two", "wide power of two", "high power of two", "no power of two"};
  return kNames.at(static_cast<size_t>(sides));
}

void Mixes::FirstDrawn(std::string mix) {
  if (rehearsed_) late_.push_back(std::move(mix));
}

}  // namespace plummet

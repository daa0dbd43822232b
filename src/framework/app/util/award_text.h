#pragma once

#include <cstdint>
#include <string>

// Diamond amounts, given in ten-thousandths, as the player reads them.
namespace plummet {

// The player's diamonds, which a higher layer knows. Without an answer they count as none.
class DiamondBalance {
 public:
  virtual ~DiamondBalance() = default;
  // Whole diamonds with their fraction.
  virtual double diamond() = 0;
};

// With thousands separators, cut to at most that many decimals.
std::string DiamondText(int64_t atoms, int decimals);
// The same, with as many decimals as suit the player's balance.
std::string AwardText(int64_t atoms);

}  // namespace plummet

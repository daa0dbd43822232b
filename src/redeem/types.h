#pragma once

#include <array>

#include "platform/core/data/enum_names.h"

namespace plummet {

// The partner games (docs/partner-games.md). None is an empty slot; it has no name, and is written "0".
enum class RedeemGameType { Error = -1, None, ML, FF, RB, LOL, PM, BS, LM, CC, CD };

constexpr auto EnumNames(RedeemGameType) {
  using enum RedeemGameType;
  return std::to_array<Named<RedeemGameType>>({{Error, "Error"},
                                               {ML, "ML"},
                                               {FF, "FF"},
                                               {RB, "RB"},
                                               {LOL, "LOL"},
                                               {PM, "PM"},
                                               {BS, "BS"},
                                               {LM, "LM"},
                                               {CC, "CC"},
                                               {CD, "CD"}});
}

constexpr bool IsPartnerGame(RedeemGameType game) {
  return game >= RedeemGameType::ML && game <= RedeemGameType::CD;
}

// What the player gives for a reward: gold, diamonds, a level reached, or skin chips.
enum class GameOutType { Gold = 1, Diamond, Task, Skin };

constexpr auto EnumNames(GameOutType) {
  using enum GameOutType;
  return std::to_array<Named<GameOutType>>(
      {{Gold, "Gold"}, {Diamond, "Diamond"}, {Task, "Task"}, {Skin, "Skin"}});
}

// As pictures and controller pages spell it.
template <class Enum>
std::string LowerCaseNameOf(Enum value) {
  std::string name = NameOf(value);
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return name;
}

}  // namespace plummet

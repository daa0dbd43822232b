#pragma once

#include <string>

#include "services/config/game_core_config.h"

namespace plummet {

// Throws, naming the member, when a configuration breaks something that its readers rely on. `json` is the
// text it was read from, which also holds the redeem area's members.
void ValidateConfig(const GameCoreConfig& config, const std::string& json);
// Only the tables of the game itself. The redeem area reads its sections on its own, and does without those
// that it cannot use.
void ValidateNumbers(const GameCoreConfig& config);

}  // namespace plummet

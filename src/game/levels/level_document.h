#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/game/systems/data.h"
#include "game/levels/level_config.h"

namespace plummet {

// A level as its document gives it. LevelConfig says what the numbers mean.
struct ConfigData : IData {
  // Nothing, after an error that names it, for a document that is missing or cannot be built.
  static std::optional<ConfigData> Load(const std::string& name);
  // The same reading, but a fault throws.
  static ConfigData Read(const std::string& name);

  float angle = 0;
  float rad = 0;
  float rotatespeed = 0;
  std::string color;
  std::string depthcolor;
  float anglediff = 0;
  float bumpheight = 0;
  float blockdownspeed = 0;
  std::vector<int> blockconfigX;  // each segment's shape,
  std::vector<int> blockconfigY;  // pattern
  std::vector<int> blockconfigZ;  // and layers
  float pushdownspeed = 0;

  std::vector<Segment> Segments() const;
  // Why no tower can be built from it; empty when one can.
  std::string Fault() const;
  void Describe(Record& member);
};

}  // namespace plummet

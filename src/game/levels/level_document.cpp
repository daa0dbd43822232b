#include "game/levels/level_document.h"

#include <fmt/core.h>

#include <array>

#include "framework/app/assets/json_meta.h"
#include "game/tower/block_patterns.h"
#include "platform/core/log.h"

namespace plummet {
namespace {

// Far beyond any level, and well short of the memory.
constexpr int kMostLayers = 10000;

// What a level's numbers may be for the game to be playable, each well beyond the levels that ship.
struct NumberBounds {
  const char* member;
  float ConfigData::*number;
  float least, most;
};
constexpr std::array kBounds{
    // The ball must stand over the pieces, which reach 3.75 from the axis at the least, on the side of the
    // tower that faces the camera.
    NumberBounds{"rad", &ConfigData::rad, -3.5f, -1.5f},
    NumberBounds{"angle", &ConfigData::angle, 0.1f, 10},
    NumberBounds{"anglediff", &ConfigData::anglediff, -180, 180},
    NumberBounds{"rotatespeed", &ConfigData::rotatespeed, -10, 10},
    // A bounce must rise, and must come down again.
    NumberBounds{"bumpheight", &ConfigData::bumpheight, 0.01f, 2},
    NumberBounds{"blockdownspeed", &ConfigData::blockdownspeed, 0.0001f, 0.1f},
    NumberBounds{"pushdownspeed", &ConfigData::pushdownspeed, 0.01f, 2},
};

}  // namespace

ConfigData ConfigData::Read(const std::string& name) {
  const auto level = SJsonMeta::Load<ConfigData>(name);
  const std::string fault = level ? level->Fault() : "it is missing";
  if (!fault.empty()) throw std::runtime_error(fault);
  return *level;
}

std::optional<ConfigData> ConfigData::Load(const std::string& name) {
  try {
    return Read(name);
  } catch (const std::exception& failure) {
    LogError(fmt::format("{} cannot be played: {}", name, failure.what()));
    return std::nullopt;
  }
}

std::vector<Segment> ConfigData::Segments() const {
  std::vector<Segment> segments;
  for (size_t i = 0; i < blockconfigX.size(); ++i) {
    segments.push_back({blockconfigX[i], blockconfigY.at(i), blockconfigZ.at(i)});
  }
  return segments;
}

std::string ConfigData::Fault() const {
  for (const NumberBounds& bounds : kBounds) {
    const float number = this->*bounds.number;
    if (!(number >= bounds.least && number <= bounds.most)) {
      return fmt::format("\"{}\" is {}, not from {} to {}", bounds.member, number, bounds.least, bounds.most);
    }
  }
  if (std::min(blockconfigY.size(), blockconfigZ.size()) < blockconfigX.size()) {
    return "a segment lacks its pattern or its layers";
  }
  const auto& tables = BlockConfig::Config();
  int64_t layers = 0;
  for (const Segment& segment : Segments()) {
    const auto table = tables.find(segment.shape);
    if (table == tables.end()) return fmt::format("there is no shape {}", segment.shape);
    if (segment.pattern < 0 || segment.pattern >= std::ssize(table->second)) {
      return fmt::format("shape {} has no pattern {}", segment.shape, segment.pattern);
    }
    // Every block is a copy of the first segment's ring.
    if (table->second.front().size() > tables.at(blockconfigX.front()).front().size()) {
      return fmt::format("shape {} has more pieces than the ring", segment.shape);
    }
    layers += std::max(segment.layers, 0);
  }
  return layers > 0 && layers <= kMostLayers ? "" : fmt::format("it has {} blocks", layers);
}

void ConfigData::Describe(Record& member) {
  member("angle", angle);
  member("rad", rad);
  member("rotatespeed", rotatespeed);
  member("color", color);
  member("depthcolor", depthcolor);
  member("anglediff", anglediff);
  member("bumpheight", bumpheight);
  member("blockdownspeed", blockdownspeed);
  member("blockconfigX", blockconfigX);
  member("blockconfigY", blockconfigY);
  member("blockconfigZ", blockconfigZ);
  member("pushdownspeed", pushdownspeed);
}

}  // namespace plummet

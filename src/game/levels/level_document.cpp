#include "game/levels/level_document.h"

#include <fmt/core.h>

#include "framework/app/assets/json_meta.h"
#include "game/tower/block_patterns.h"
#include "platform/core/log.h"

namespace plummet {
namespace {

// Far beyond any level, and well short of the memory.
constexpr int kMostLayers = 10000;

}  // namespace

std::optional<ConfigData> ConfigData::Load(const std::string& name) {
  std::string fault;
  try {
    const auto level = SJsonMeta::Load<ConfigData>(name);
    fault = level ? level->Fault() : "it is missing";
    if (fault.empty()) return level;
  } catch (const std::exception& failure) {
    fault = failure.what();
  }
  LogError(fmt::format("{} cannot be played: {}", name, fault));
  return std::nullopt;
}

std::vector<Segment> ConfigData::Segments() const {
  std::vector<Segment> segments;
  for (size_t i = 0; i < blockconfigX.size(); ++i) {
    segments.push_back({blockconfigX[i], blockconfigY.at(i), blockconfigZ.at(i)});
  }
  return segments;
}

std::string ConfigData::Fault() const {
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

/*
 * Turns the player's level number into the tower, speeds and colours in LevelConfig. The documents
 * are loaded once at the start, and SetLevelData then picks or combines a record from them,
 * applies it and paints it. A document that failed to load leaves an empty slot, which the choice
 * steps around by taking the nearest usable level. DataMgr must be ready first, since the level
 * number and the award question come from it.
 */
#include "game/levels/level_manager.h"

#include <algorithm>

#include "framework/app/util/random_util.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/game_manager.h"
#include "game/levels/palettes.h"

namespace plummet {
namespace {

constexpr int kWrittenLevels = 60;
constexpr int kLastReplayedLevel = 80;
constexpr int kEasiestReplay = 20;
// Drawn towers are never triangular.
constexpr int kFirstDrawnShape = 1;
constexpr int kLastShape = 7;
constexpr int kLeastAwardLayers = 120;
constexpr int kMostAwardLayers = 149;

const char* RangeOf(int level) {
  if (level <= kWrittenLevels) return "1-60";
  if (level <= kLastReplayedLevel) return "61-80";
  return level <= 120 ? "81-120" : level <= 200 ? "121-200" : "200以上";
}

int AnyIndex(const auto& list) { return RandomUtil::Range(0, static_cast<int>(list.size())); }

// One tower on top of another, at the lower one's speeds.
ConfigData Stacked(const ConfigData& lower, const ConfigData& upper) {
  ConfigData both = lower;
  // Fault accepts pattern and layer lists that are longer than the shape list. Without the cut, a
  // lower tower with 2 shapes and 3 patterns would put the upper tower's first pattern at index 3
  // but its shape at index 2.
  both.blockconfigY.resize(lower.blockconfigX.size());
  both.blockconfigZ.resize(lower.blockconfigX.size());
  for (const Segment& segment : upper.Segments()) {
    both.blockconfigX.push_back(segment.shape);
    both.blockconfigY.push_back(segment.pattern);
    both.blockconfigZ.push_back(segment.layers);
  }
  Util::LogDebug("随机目标关卡--", "合成关卡模型排序为：" + GameUtlis::ArrayToString(both.blockconfigY) +
                                       "合成关卡模型方块数量为：" +
                                       GameUtlis::ArrayToString(both.blockconfigZ));
  return both;
}

void Apply(const ConfigData& record, LevelConfig& level) {
  level.Angle = record.angle;
  level.Rad = record.rad;
  level.AngleDiff = record.anglediff;
  level.BumpHeight = record.bumpheight;
  level.RotateSpeed = record.rotatespeed;
  level.BlockDownSpeed = record.blockdownspeed;
  level.PushDownSpeed = record.pushdownspeed;
  level.BlockConfig = record.Segments();
}

void Paint(int row, LevelConfig& level) {
  level.Color = GameUtlis::ChangeColor(ColorConfig::BlockColor.at(row)[0]);
  level.DepthColor = GameUtlis::ChangeColor(ColorConfig::BlockColor.at(row)[1]);
  level.BGSColor = GameUtlis::ChangeColor(ColorConfig::BGColor.at(row)[0]);
  level.BGEColor = GameUtlis::ChangeColor(ColorConfig::BGColor.at(row)[1]);
}

}  // namespace

void LevelMgr::_InitMgr() {
  _ConfigDatas.clear();
  for (int level = 1; level <= kWrittenLevels; ++level) {
    // A failed load is stored too, as an empty entry, so that level n stays at index n - 1.
    _ConfigDatas.push_back(ConfigData::Load(fmt::format("Level_{}", level)));
  }
  _LevelAwardData = ConfigData::Load("Level_award");
  SetLevelData();
}

void LevelMgr::SetLevelData() {
  const DataMgr& progress = GameMgr::Get().DataMgr;
  _Level = progress.GameData().level;
  // Without a usable award document, an award level is played as the ordinary level of the same
  // number.
  Apply(progress.IsAwardLevel() && _LevelAwardData ? AwardRecord() : NormalRecord(), LevelConfig::Current());
  Paint(RandomUtil::Range(0, ColorConfig::kRows), LevelConfig::Current());
}

ConfigData LevelMgr::AwardRecord() {
  // A reference, so each draw overwrites the first segment of the stored document. That segment
  // exists, because Load refuses a document without blocks.
  ConfigData& award = *_LevelAwardData;
  award.blockconfigZ.front() = RandomUtil::FromTo(kLeastAwardLayers, kMostAwardLayers);
  award.blockconfigX.front() = RandomUtil::FromTo(kFirstDrawnShape, kLastShape);
  // Further segments may not fit the ring that was drawn.
  const std::string fault = award.Fault();
  if (fault.empty()) return award;
  LogError("Level_award cannot be played: " + fault);
  return NormalRecord();
}

ConfigData LevelMgr::NormalRecord() const {
  Util::LogDebug("当前关卡区间：", RangeOf(_Level));
  if (_Level <= kWrittenLevels) return NearestUsable(_Level);
  if (_Level > kLastReplayedLevel) return CombinedRecord();
  // Drawn anew at each call, so two visits to the same level may differ.
  const int replayed = RandomUtil::FromTo(kEasiestReplay, kWrittenLevels);
  Util::LogDebug("随机目标关卡：", replayed);
  return NearestUsable(replayed);
}

ConfigData LevelMgr::CombinedRecord() const {
  // For each shape that has two levels or more, those levels.
  std::vector<std::vector<const ConfigData*>> shapes;
  for (int shape = kFirstDrawnShape; shape <= kLastShape; ++shape) {
    std::vector<const ConfigData*> levels;
    for (const auto& record : _ConfigDatas) {
      // The first segment gives the ring that every block is copied from. Both levels were checked
      // against the ring of this one shape, so neither brings more pieces than the joined tower's
      // ring has. The pointers stay good because only _InitMgr changes the list.
      if (record && record->blockconfigX.front() == shape) levels.push_back(&*record);
    }
    // With a single level, the search below for a second, different one would never end.
    if (levels.size() >= 2) shapes.push_back(std::move(levels));
  }
  if (shapes.empty()) return NearestUsable(RandomUtil::FromTo(kEasiestReplay, kWrittenLevels));

  // The shape is drawn before the levels, so having many levels gives a shape no extra weight.
  const auto& candidates = shapes[AnyIndex(shapes)];
  const int lower = AnyIndex(candidates);
  int upper = lower;
  while (upper == lower) upper = AnyIndex(candidates);
  // These are positions among the candidates, not level numbers.
  Util::LogDebug("随机目标关卡1为：", lower, "随机目标关卡2为：", upper);
  return Stacked(*candidates[lower], *candidates[upper]);
}

// Of two that are equally near, the easier.
const ConfigData& LevelMgr::NearestUsable(int level) const {
  const int wanted = std::clamp(level, 1, kWrittenLevels) - 1;
  // Searches outwards, the lower index first. If levels 30 and 29 are both unusable, wanted is 29,
  // and indices 29, 28 and 30 are tried in turn, which gives level 31. The largest distance, 59,
  // reaches from either end of the list to the other.
  for (int distance = 0; distance < kWrittenLevels; ++distance) {
    for (const int index : {wanted - distance, wanted + distance}) {
      if (index >= 0 && index < kWrittenLevels && _ConfigDatas[index]) return *_ConfigDatas[index];
    }
  }
  // Reached only when all the slots are empty.
  throw FatalError{"None of the levels can be played"};
}

}  // namespace plummet

/*
 * Stacks the level's rings from the ground up, sets the pillar and the camera by the height of the
 * top one, and takes it all down when the attempt ends. Blocks is in stacking order, so its last
 * entry is the top of the tower. _StartMgr must build the rings before the scene, because the
 * camera's height is read from them. Questions about chests and the ground are passed on to the
 * backdrop.
 */
#include "game/tower/scene_manager.h"

#include <array>

#include "framework/game/systems/pool_sys.h"
#include "framework/game/utilities/game_utilities.h"
#include "game/award/chest.h"
#include "game/award/ground.h"
#include "game/game_manager.h"
#include "game/resource_paths.h"
#include "game/tower/background.h"
#include "game/tower/block.h"
#include "game/tower/block_patterns.h"
#include "game/tower/fixtures.h"
#include "platform/scene/templates.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

// Between rings further apart than this, the camera sees deep into the tower.
constexpr float kCoveringSpacing = 1;
constexpr int kShownBlocks = 26;
constexpr float kCameraDistance = 30;
// The pillar's mesh is two units tall; it ends this far below the camera.
constexpr float kPillarClearance = 6;

// Never created, so every block is a new copy.
class BlockPool : public IPool {};

}  // namespace

std::string SenenMgr::GetBlockUrl(int id) {
  using Path = ResourseConfig;
  // The order is that of the shape numbers in BlockConfig. A number outside 0 to 7 gives an empty
  // path.
  constexpr std::array kRings{Path::Triangle, Path::Quadrilateral, Path::Pentagon, Path::Hexagon,
                              Path::Octagon,  Path::Decagon,       Path::Circle,   Path::Huaban};
  return id >= 0 && id < std::ssize(kRings) ? kRings[id] : "";
}

void SenenMgr::_InitMgr() { _Parent = SysManager::GetSys<GameSys>().GameRoot; }

void SenenMgr::_StartMgr() {
  IsAudioSee = false;
  InitBlock();
  InitSenen();
}

void SenenMgr::_EndMgr() {
  if (_SenenBG) _SenenBG->DstorySelf();
  SysManager::ObjectBase().DestoryObj(_Camera);
  // ShowAwardSenen may have removed the pillar already.
  if (_Pillars) _Pillars->DestorySelf();
  // The list has to end up empty: CreatBlock counts on from its size, and leftovers would lift the
  // next tower.
  for (const auto& block : std::exchange(Blocks, {})) block->DestorySelf();
}

void SenenMgr::InitBlock() {
  // The first segment's shape gives the template for the whole tower. A level without segments
  // throws here.
  CreatBlock(GetBlockUrl(LevelConfig::Current().BlockConfig.at(0).shape));
  _AllCount = GameMgr::Get().DataMgr.MainData().blockallcount = static_cast<int>(Blocks.size());
  VisibaleBlock();
}

void SenenMgr::CreatBlock(const std::string& url) {
  const LevelConfig& level = LevelConfig::Current();
  IPool& pool = SysManager::GetSys<PoolSys>().GetPool<BlockPool>();
  for (const Segment& segment : level.BlockConfig) {
    // Picked once for each segment, so all its layers have the same pattern.
    const std::vector<int> pattern = GetArrayItem(BlockConfig::Config().at(segment.shape), segment.pattern);
    for (int layer = 0; layer < segment.layers; ++layer) {
      // Counts across segments, so the next one goes on where the last stopped. With an Angle of
      // 0.5 and an AngleDiff of 3, the ring above ten others sits 5 over the ground height and is
      // turned by 30 degrees.
      const auto below = static_cast<float>(Blocks.size());
      SceneObject& ring = pool.GetObj(url);
      ring.SetPosition({0, below * level.Angle + GameConfig::GroundHeight, 0});
      ring.SetLocalEuler({0, below * level.AngleDiff, 0});
      ring.SetParent(_Parent.Get());
      Blocks.emplace_back(ring.Get<Block>())->InitConfig(pattern);
    }
  }
}

void SenenMgr::InitSenen() {
  const float cameraHeight = TopHeight() + GameConfig::ScaleHeight;
  _Parent->Get<RotateTools>().Speed = LevelConfig::Current().RotateSpeed;
  _SenenBG = Templates::Instantiate(ResourseConfig::SenendUrl, _Parent.Get()).Get<SenenBG>();
  _Pillars = Templates::Instantiate(ResourseConfig::PaillarsUrl).Get<Pillars>();
  // With the camera at 46, the scale is (46 - 6) / 2 = 20, which makes the pillar 40 tall.
  _Pillars->RefreshLevelConfig((cameraHeight - kPillarClearance) / 2);
  _Camera = Templates::Instantiate(ResourseConfig::CameraUrl);
  _Camera->SetPosition({0, cameraHeight, -kCameraDistance});
  RewardVisible();
}

void SenenMgr::VisibaleBlock() {
  // Of 40 rings the lowest 14 are hidden. With 10 the result is -16, which the signed size allows,
  // and all are shown.
  const auto firstShown = std::ssize(Blocks) - kShownBlocks;
  const bool dense = LevelConfig::Current().Angle <= kCoveringSpacing;
  for (int i = 0; i < std::ssize(Blocks); ++i) {
    Blocks[i]->Object().SetActive(i >= firstShown);
    // In a dense tower each shown ring but the top one has another close above it. Both settings
    // depend on the present length of Blocks, so they hold only until it changes.
    if (i >= firstShown) Blocks[i]->SetCovered(dense && i + 1 < std::ssize(Blocks));
  }
}

void SenenMgr::RewardVisible() { BGView::Ins().VisibleReward(GameMgr::Get().DataMgr.IsAwardLevel()); }

void SenenMgr::ShowAwardSenen() {
  RewardVisible();
  _SenenBG->ShowAwardBox();
  if (_Pillars) _Pillars->DestorySelf();
}

void SenenMgr::Win() { _SenenBG->Win(); }

Vec3 SenenMgr::GetGroundPos() const { return _SenenBG->GetGroundPos(); }

float SenenMgr::TopHeight() const {
  // Once the rings are gone, the ground is the top.
  return (Blocks.empty() ? GetGroundPos() : Blocks.back()->Object().Position()).y;
}

BlockDebris* SenenMgr::PieceUnderBall() const {
  // Starts one unit above the top ring and Rad away from the axis, so that the ray meets that ring
  // first.
  return Block::RayCastTarget({0, TopHeight() + 1, LevelConfig::Current().Rad});
}

bool SenenMgr::IsShowAudio() const { return CoreDataPresenter::GameAbData().show_video == 1; }

int SenenMgr::OpenBoxCount() const { return _SenenBG->OpenBoxCount(); }

std::vector<Box*> SenenMgr::ClosedChests() const {
  std::vector<Box*> closed;
  for (const auto& chest : _SenenBG->Boxes()) {
    if (chest->IsClosed()) closed.push_back(chest.Get());
  }
  return closed;
}

int SenenMgr::OpenBoxID() const { return _SenenBG->OpenBoxID; }

void SenenMgr::OpenBoxID(int id) { _SenenBG->OpenBoxID = id; }

void SenenMgr::HoldChests(float seconds) {
  ++chestHolds_;
  OpenIng = true;
  // Holds may overlap. If one of 1 second and one of 3 start together, the first to end leaves a
  // count of 1 and OpenIng stays true; only the last one clears it.
  GameUtlis::Waits(this, seconds, [this] { OpenIng = --chestHolds_ > 0; });
}

}  // namespace plummet

#pragma once

#include <string>
#include <vector>

#include "framework/game/systems/game_sys.h"

namespace plummet {

class Block;
class BlockDebris;
class Box;
class Pillars;
class SenenBG;

// Builds the tower, its ground, the pillar and the camera for an attempt, and destroys them when it ends. It
// also holds what the chests of an award level share.
class SenenMgr : public IMgr {
 public:
  // Empty for an unknown shape.
  static std::string GetBlockUrl(int id);
  static std::vector<int> GetArrayItem(const std::vector<std::vector<int>>& table, int row) {
    return table.at(row);
  }

  void _InitMgr() override;
  void _StartMgr() override;
  void _EndMgr() override;

  void InitBlock();
  void InitSenen();
  // Shows the top of the tower only.
  void VisibaleBlock();
  // Shows the backdrop for this kind of level.
  void RewardVisible();
  // The chests take the pillar's place.
  void ShowAwardSenen();
  void Win();
  Vec3 GetGroundPos() const;

  // The blocks that the tower was built with.
  int BlockCount() const { return _AllCount; }
  // Of the top block, or of the ground once the tower is empty.
  float TopHeight() const;
  // The top block's piece in the ball's way; null once the tower is empty.
  BlockDebris* PieceUnderBall() const;

  // With videos the player may open three chests; without, one that holds three times as much.
  bool IsShowAudio() const;
  int HaveBoxCount() const { return IsShowAudio() ? 3 : 1; }
  int BoxCount() const { return IsShowAudio() ? 1 : 3; }
  int OpenBoxCount() const;
  std::vector<Box*> ClosedChests() const;
  // The chest that was picked last.
  int OpenBoxID() const;
  void OpenBoxID(int id);
  // Sets OpenIng until this hold and every other has run out.
  void HoldChests(float seconds);

  std::vector<Handle<Block>> Blocks;  // those not yet broken, from the bottom up
  bool OpenIng = false;               // a chest is opening: picks and the continue button are ignored
  bool IsAudioSee = false;            // a video was watched for a chest in this attempt
  bool IsBoxFree = false;             // the further chests need no video

 private:
  void CreatBlock(const std::string& url);

  Handle<SceneObject> _Parent;
  Handle<SenenBG> _SenenBG;
  Handle<SceneObject> _Camera;
  Handle<Pillars> _Pillars;
  int _AllCount = 0;
  int chestHolds_ = 0;
};

}  // namespace plummet

#pragma once

#include <string>
#include <vector>

#include "framework/game/systems/game_base.h"

namespace plummet {

class Box;

// The ground under the tower, which is its object's child "Ground". It celebrates every won level, and lays
// out the chests of an award level.
class SenenBG : public GameBase {
 public:
  Vec3 GetGroundPos() const { return Object().Child("Ground").Position(); }
  void Win();
  void ShowAwardBox() { StartRoutine(CreatAwardBox()); }
  // With all that it has put into the scene.
  void DstorySelf();

  const std::vector<Handle<Box>>& Boxes() const { return _Boxes; }
  int OpenBoxCount() const { return _OpenBoxCount; }

  void Describe(Record& member) override;

  int OpenBoxID = 0;  // the chest that was picked last

 private:
  Routine Celebrate();
  Routine CreatAwardBox();
  Box& CreatBox(int index, Vec3 pos, Vec3 scale);
  // Null when it cannot be made.
  Box* TryCreatBox(int index, Vec3 pos, Vec3 scale);
  void OpenHundler(int id);
  void RefreshBox(int id);

  std::string _RainBow;  // templates
  std::string _Particl;
  std::vector<Vec3> _BoxPos;

  // None of these is a child, because they must not turn with the ground.
  Handle<SceneObject> _Rain;
  Handle<SceneObject> _Go;
  std::vector<Handle<Box>> _Boxes;
  int _OpenBoxCount = 0;
};

}  // namespace plummet

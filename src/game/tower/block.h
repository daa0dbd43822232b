#pragma once

#include <vector>

#include "game/placed.h"
#include "game/tower/block_piece.h"

namespace plummet {

// One ring of the tower. Its object's children are its pieces, in the order of a pattern.
class Block : public Placed {
 public:
  // The first piece straight below a point; null when there is none, or the ground comes first.
  static BlockDebris* RayCastTarget(Vec3 start);

  // Pieces beyond the end of the pattern are white.
  void InitConfig(const std::vector<int>& config);
  // A ring close below another shows only its rim, and is drawn more cheaply.
  void SetCovered(bool covered);
  // Pays for the block and throws its pieces out, away from the ball at `target`. Only the first call counts.
  void Broken(Vec3 target);
  void DestorySelf() { Object().Destroy(); }
  // A ring's turn is measured in the tower, which itself spins.
  Vec3 Angle() const { return Object().LocalEuler(); }
  void Angle(Vec3 degrees) { Object().SetLocalEuler(degrees); }

 private:
  void PayGold() const;
  void Slice(Vec3 target);
  void BrokenOther(Vec3 target);
  static void Boom(Vec3 target);

  bool _IsBroken = false;
  bool covered_ = false;
};

}  // namespace plummet

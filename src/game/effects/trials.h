#pragma once

#include "platform/scene/scene_object.h"

// Components for trying things out in a scene. None of the game's templates carries one.
namespace plummet {

class ShatterScheduler;

// Shatters its object when something hits it hard enough, and in any case after two seconds.
class ShatterOnCollision : public Component {
 public:
  void Describe(Record& member) override;

  Handle<ShatterScheduler> scheduler;  // without one, it shatters at once
  float requiredForce = 1;
  float cooldownTime = 0.5f;

 private:
  void OnStart() override { StartRoutine(ShatterSoon()); }
  void OnUpdate() override;
  void OnCollision(const Collision& collision) override;
  Routine ShatterSoon();

  float timeSinceInstantiated = 0;
};

// Raises the pitch of its object's sound, without end.
class AudioTest : public Component {
 public:
  void Describe(Record& member) override;

  int startingPitch = 4;
  int timeToDecrease = 5;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

// Does nothing.
class NewBehaviourScript : public Component {};

}  // namespace plummet

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/game/systems/game_base.h"

namespace plummet {

class Texture;

// A reel in the scene: two sprites that run downwards for a while, and change at random as they wrap around.
class SlotItem : public GameBase {
 public:
  void StartSlotItem();
  bool SlotState() const { return m_StartSlot; }

  void Describe(Record& member) override;

  std::string m_Up = "Up";  // the two children that carry the sprites
  std::string m_Down = "Down";
  float m_Timer = 0;  // how long it spins
  std::vector<std::shared_ptr<const Texture>> m_Sprites;

 private:
  void _Init() override;
  void _FixedUpdate() override;
  void Stop();

  bool m_StartSlot = false;
  float m_TagetTime = 0;
};

}  // namespace plummet

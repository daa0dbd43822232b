#pragma once

#include <functional>
#include <vector>

#include "game/rewards/formulas.h"
#include "platform/ui/panel.h"

namespace plummet {

// The slot machine. Two cells chase each other down past its window, and each is rewritten with the next
// multiplier as it returns to the top. The reel slows from the second pass over the drawn multiplier and
// stops on the third.
class SlotTools : public Tracked {
 public:
  SlotTools(ui::Panel& machine, const MultipleRewardData& data);

  void StartSlot();
  void StopAddlisiton(std::function<void()> callback) { _callback = std::move(callback); }

 private:
  void Turn();
  void OnUpdate();
  void ChangeItem(ui::Panel& cell, ui::Panel& other);
  void Stop(ui::Panel& above, ui::Panel& drawn);
  void Write(ui::Panel& cell, size_t index) const;

  Handle<ui::Panel> _component, _up, _mid;
  float _uppos, _midpos, _downpos;
  std::vector<double> multipliers_;
  size_t drawn_;
  std::function<void()> _callback;

  bool _IsSlot = false;
  float _speed = 80;     // pixels a frame
  float _slowspeed = 0;  // taken from the speed in each frame
  float _cha = 0;        // added to that with each cell
  size_t _id = 0;        // the next multiplier to write
  int _trun = 0;         // completed passes through the list
};

}  // namespace plummet

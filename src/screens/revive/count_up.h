#pragma once

#include "platform/core/routine.h"
#include "platform/ui/widget.h"

namespace plummet {

// Counts a text up from 0, ticking as it goes, in about a second whatever the number.
class TextTools {
 public:
  explicit TextTools(Handle<ui::Widget> text = {}) : _Text(text) {}

  void Refresh(int score);
  void StopChangeCount() { counting_.Stop(); }

 private:
  Handle<ui::Widget> _Text;
  RoutineHandle counting_;
};

}  // namespace plummet

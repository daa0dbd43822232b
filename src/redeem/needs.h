#pragma once

#include "platform/core/port.h"
#include "platform/ui/widget.h"

namespace plummet {

// What the redeem area and its guide ask of the prize wheel. Without an answer the wheel is closed.
class GuidedWheel {
 public:
  virtual ~GuidedWheel() = default;

  virtual bool IsOpenSpin() = 0;
  // The HUD's wheel button, and the back button of the wheel's dialog.
  virtual Handle<ui::Widget> SpinBtn() = 0;
  virtual Handle<ui::Widget> RebackBtn() = 0;

  // The wheel remembers how far the guide has come, to take it up again: it has pointed at the redeem button,
  // it is on its way to the wheel, and it waits for the free spins to end.
  virtual void SetIsShowGurid() = 0;
  virtual void SetShowSpingruid() = 0;
  virtual void SetIsNovice() = 0;
};

inline bool IsWheelOpen() {
  GuidedWheel* wheel = Port<GuidedWheel>::Find();
  return wheel && wheel->IsOpenSpin();
}

// Whether there are races, in which the player's avatar is seen. Without an answer there are none.
class RaceSwitch {
 public:
  virtual ~RaceSwitch() = default;
  virtual bool IsPK() = 0;
};

}  // namespace plummet

#pragma once

#include <optional>

#include "screens/level_end/award_dots.h"
#include "screens/level_end/multiplier_dialog.h"
#include "screens/level_end/reel.h"

namespace plummet {

// The reward of a won level, with a slot machine that multiplies it. Where videos are not in use, the
// multiplier is part of the reward from the start.
class GetAwardView : public SDialogX<GetAwardView, MultiplierDialog> {
 public:
  static constexpr std::string_view kName = "GetAwardView";

 private:
  void OnInit() override { SetContentWith(kName, kName, FixMode::Full); }
  void OnEnter() override;
  void InitTouchListener() override;
  void OnSpinStart() override;
  double DeclinedMultiple() const override { return MultipleWithoutSpin(); }

  void Claim();
  void Continue();
  void HideContinue();
  void StopSlotHundler();
  void Stamp();
  double MultipleWithoutSpin() const;
  ui::Widget& Amount() const;

  std::optional<SlotTools> _slotTools;
  std::optional<ProgessTools> _progessTools;
};

}  // namespace plummet

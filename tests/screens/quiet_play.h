#pragma once

#include "play/play.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {

// The game past its guide and without the activities or the earning features, so that nothing opens by itself
// between levels.
class QuietPlay : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    Earning(false);
    Switches(R"({"fun_rate_switch": 2, "pk_switch": 2, "daily_spin": 2})");
  }
};

}  // namespace plummet

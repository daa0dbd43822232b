#pragma once

#include "platform/core/data/json_fwd.h"

namespace plummet {

// The state of the game at a glance, as docs/driver.md describes it. Looking changes nothing.
Json Summary();

}  // namespace plummet

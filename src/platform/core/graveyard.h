#pragma once

#include <memory>

#include "platform/core/handle.h"

namespace plummet {

// Keeps a destroyed thing's memory until the frame ends, so that a callback may destroy its own object.
void FreeAtFrameEnd(std::unique_ptr<Tracked> destroyed);

// The last step of a frame.
void FreeDestroyed();

}  // namespace plummet

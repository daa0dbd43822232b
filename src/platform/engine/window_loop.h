#pragma once

#include "platform/engine/engine.h"

namespace plummet {

// Plays in a real window until it is closed, the process is told to end, or the game asks to quit; then quits
// the engine. The mouse is the finger, and a hidden or minimised window is the app's pause.
void RunInWindow(Engine& engine);

}  // namespace plummet

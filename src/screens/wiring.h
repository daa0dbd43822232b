#pragma once

namespace plummet {

// Answers what the gameplay needs from the screens.
void WireScreens();

}  // namespace plummet

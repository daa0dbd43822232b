#pragma once

namespace plummet {

// Lets templates name the gameplay's components, and answers what the frameworks need from it.
void WireGame();

}  // namespace plummet

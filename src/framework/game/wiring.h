#pragma once

namespace plummet {

// Lets scene templates name the game framework's components.
void WireGameFramework();

}  // namespace plummet

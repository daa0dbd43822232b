#pragma once

namespace plummet {

// Lets templates name the engine's own components.
void RegisterEngineComponents();

}  // namespace plummet

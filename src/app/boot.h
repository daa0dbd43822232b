#pragma once

namespace plummet {

// Wires the layers together, checks the game's files and opens the loading scene, in an engine that has just
// been made. A file that the game cannot do without is a FatalError, before anything is saved.
void Boot();

// Only the wiring.
void WireLayers();

}  // namespace plummet

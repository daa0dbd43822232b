#pragma once

namespace plummet {

// Wires the layers together and opens the loading scene, in an engine that has just been made.
void Boot();

}  // namespace plummet

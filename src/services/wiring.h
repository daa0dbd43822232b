#pragma once

namespace plummet {

// Makes the services known to the engine and the framework, before the first scene opens: their scene
// components, their presenters, their answers to the framework's needs, and the stand-in native layer.
// Presenters of equal priority run in the order of their declaration, so declare those that must come before
// the wallet's first.
void WireServices();

}  // namespace plummet

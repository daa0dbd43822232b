#pragma once

namespace plummet {

// Drivers compile code for each new mix of shader, state and kind of texture, which can stall a frame for
// several. Each call draws nothing visible in one more of the mixes that scenes use, until all are done, and
// then uploads one more of the loaded pictures.
void RehearseMeshPainting();

}  // namespace plummet

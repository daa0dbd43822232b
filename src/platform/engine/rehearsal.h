#pragma once

namespace plummet {

// Drivers build code for each new mix of program, state and kind of picture, which stalls the frame that
// first draws it, often for several. Each call draws nothing visible in a few more of the mixes that the
// painters can draw, until all are done, and then uploads a few more of the loaded pictures. It begins under
// the loading screen, which takes long enough for it to end there.
void Rehearse();

}  // namespace plummet

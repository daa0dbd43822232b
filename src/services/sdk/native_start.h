#pragma once

namespace plummet {

// Starts the bridge and all that follows from what it says: the set of saves in use, logging, test mode and
// crash reports.
void InitGame();

}  // namespace plummet

#pragma once

#include "game/game_manager.h"
#include "game/track_config.h"
#include "services/sdk/sdk_track.h"

namespace plummet {

// Sends a tracking event whose value is the current level.
inline void TrackLevel(const char* event) {
  SdkTrack::Track512Commit(event, GameMgr::Get().DataMgr.GameData().level);
}

}  // namespace plummet

#pragma once

#include <functional>

#include "platform/core/handle.h"
#include "services/sdk/ads/ad_points.h"

// The steps of every screen that offers something for a rewarded video.
namespace plummet {

// Counts one of the placement's free uses; false when none is left.
bool TakeFreeUse(const AdSdkIdInfo& placement);
// Has the video loaded ahead, if videos are in use.
void PrepareVideo(const AdSdkIdInfo& placement);
// Hears the rewards of this placement only.
void OnVideoWatched(Owner owner, const AdSdkIdInfo& placement, std::function<void()> callback);

}  // namespace plummet

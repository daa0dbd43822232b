/*
 * Names the saved fields of each record for the Record passed in; SkinChipData hands over its map
 * of roles whole.
 */
#include "redeem/chips/chip_data.h"

#include "platform/core/data/record.h"

namespace plummet {

void SkinData::Describe(Record& member) {
  member("curCount", curCount);
  member("rewardTime", rewardTime);
  member("dayVideoCount", dayVideoCount);
}

void SkinChipData::Describe(Record& member) {
  member("guideId", guideId);
  member("skinDatas", skinDatas);
  member("finishGuideReward", finishGuideReward);
}

}  // namespace plummet

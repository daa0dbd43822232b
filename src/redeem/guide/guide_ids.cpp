/*
 * Finds the step that follows a given one; jumps are spelled out, and other steps move to the next
 * number.
 */
#include "redeem/guide/guide_ids.h"

#include "redeem/needs.h"
#include "redeem/redeem_helper.h"

namespace plummet {

int XRedeemGuideId::GetNextGuideId(int id) {
  if (XRedeemHelper::PageVersion() == 3) {
    if (id == gid1001) return gidV3_3003;
    if (id == gidV3_3005 && !IsWheelOpen()) return gidV3_3008;
  } else {
    if (id == gid1001) return gid2001;
    if (id == gid2002) return gid2004;
    // 2004 leads to 2005 only with the wheel open.
    if (id == gid2004 && !IsWheelOpen()) return gid2007;
  }
  return id + 1;
}

}  // namespace plummet

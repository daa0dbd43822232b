/*
 * Ties each field of the wheel's record to the key it is saved under; a changed key would no
 * longer match the one in existing saves, whatever the member is called.
 */
#include "screens/wheel/wheel_data.h"

#include "platform/core/data/record.h"

namespace plummet {

void SpinItemData::Describe(Record& member) {
  member("type", type);
  member("amount", amount);
}

void SpinActivityData::Describe(Record& member) {
  member("spinItemDatas", spinItemDatas);
  member("winid", winid);
  member("turncount", turncount);
  member("isgrid", isgrid);
  member("showspingruid", showspingruid);
  member("freecount", freecount);
  member("getspincount", getspincount);
  member("isturncount", isturncount);
  member("day", day);
  member("tasklevel", tasklevel);
}

}  // namespace plummet

/*
 * Ties each field of a race's record to the name it is stored under, so that a race can go on
 * after a restart; the names keep their odd spellings because a changed one would no longer match
 * existing saves.
 */
#include "screens/race/race_data.h"

#include "platform/core/data/record.h"

namespace plummet {

void TimeLimitData::Describe(Record& member) {
  member("trigglelevel", trigglelevel);
  member("nextlevel", nextlevel);
  member("mylevel", mylevel);
  member("ailevel", ailevel);
  member("award", award);
  member("myaward", myaward);
  member("aiaward", aiaward);
  member("endtime", endtime);
  member("hopepercent", hopepercent);
  member("mintime", mintime);
  member("maxtime", maxtime);
  member("aisecendtime", aisecendtime);
  member("changetime", changetime);
  member("time", time);
  member("isstart", isstart);
  member("isfinsh", isfinsh);
  member("remainingtime", remainingtime);
  member("count", count);
  member("aiheadid", aiheadid);
  member("istrigger", istrigger);
  member("isanim", isanim);
}

}  // namespace plummet

#include "redeem/presenter/redeem_data.h"

#include "platform/core/data/record.h"

namespace plummet {

void RedeemRecordData::Describe(Record& member) {
  member("orderKey", orderKey);
  member("orderKey2", orderKey2);
  member("redeemId", redeemId);
  member("createTime", createTime);
  member("rewardVal", rewardVal);
  member("collectType", collectType);
  member("collectTarget", collectTarget);
  member("centerText", centerText);
  member("queueRatio", queueRatio);
  member("queueIndex", queueIndex);
  member("gameType", gameType);
}

void UserInfo::Describe(Record& member) {
  member("userName", userName);
  member("selectTimes", selectTimes);
}

void XRedeemData::Describe(Record& member) {
  member("version", version);
  member("guideId", guideId);
  member("isReceiveGuideVal", isReceiveGuideVal);
  member("selectGameList", selectGameList);
  member("cashOutRecords", cashOutRecords);
  member("userInfos", userInfos);
  member("hasGetDailyDiamond", hasGetDailyDiamond);
  member("headlist", headlist);
  if (member.IsReading()) selectGameList.resize(kSlotCount);
}

}  // namespace plummet

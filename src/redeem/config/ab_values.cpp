#include "redeem/config/ab_values.h"

#include <nlohmann/json.hpp>

#include "platform/core/data/record.h"
#include "redeem/config/usable_entries.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/config/core_data_presenter.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {
namespace {

template <class T>
T AbValue(const char* key, T defaultValue) {
  return SdkAb::GetFunAb<T>(GameAbData::AbServerGame, key, std::move(defaultValue));
}

// Both sections come from one reading of the whole document, as it stands in force. The entries of the redeem
// section that cannot be used are left out of either reading, and named when that section is read. A section
// is asked for many times over, so a document that failed is remembered, and read and said again only once it
// has changed.
template <class Section>
std::optional<Section> ReadSection(std::optional<Section> XRedeemCoreConfig::*section,
                                   std::optional<std::string>& failedOn, const char* whenMissing,
                                   const char* whenUnreadable) {
  std::string text;
  try {
    text = CoreDataPresenter::GameCoreConfigOriginData();
    if (text == failedOn) return std::nullopt;
    Json document = Json::parse(text);
    LeaveOutUnusableEntries(document, std::is_same_v<Section, RedeemConfig>);
    XRedeemCoreConfig config;
    Record::Read(document, config);
    auto read = config.*section;
    if (!read) {
      failedOn = text;
      LogError(whenMissing);
    }
    return read;
  } catch (const std::exception& failure) {
    if (!text.empty()) failedOn = text;
    LogError(std::string(whenUnreadable) + failure.what());
    return std::nullopt;
  }
}

}  // namespace

const RedeemConfig* XRedeemAbUtil::redeemConfig() {
  if (!held_.redeems) {
    held_.redeems = ReadSection(&XRedeemCoreConfig::redeems, redeemsFailedOn_,
                                "RedeemConfig配置错误，GameCoreConfig字符串里没有配置redeems",
                                "redeemConfig parse error:");
    if (!held_.redeems) return nullptr;
    XRedeemPresenter::Instance().InitHeadData();
  }
  return &*held_.redeems;
}

const SkinChipConfig* XRedeemAbUtil::skinChipConfig() {
  if (!held_.skinChip) {
    held_.skinChip = ReadSection(&XRedeemCoreConfig::skinChip, skinChipFailedOn_,
                                 "SkinChipConfig配置错误，GameCoreConfig字符串里没有配置skinChip",
                                 "SkinChipConfig parse error:");
  }
  return held_.skinChip ? &*held_.skinChip : nullptr;
}

int XRedeemAbUtil::abTargetLv() {
  return AbValue("targt_level", XRedeemPresenter::Instance().TaskTargetConfig());
}

bool XRedeemAbUtil::openTaskRedeem() { return AbValue("show_add_redeem", 2) == 1; }

std::string XRedeemAbUtil::chooseGameAbStr() {
  if (XRedeemPresenter::Instance().xRedeemVersion() == 3) return chooseGameAbStrV3();
  return AbValue<std::string>("choose_games", "1,2,3,4,5,6,7,8,9");
}

std::string XRedeemAbUtil::chooseGameAbStrV3() {
  return AbValue<std::string>("choose_games_v3", defaultChooseStrV3);
}

int XRedeemAbUtil::abVersion() { return AbValue("change_pages_version", 3); }

}  // namespace plummet

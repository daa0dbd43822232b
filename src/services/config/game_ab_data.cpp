/*
 * Fills the A/B switches from the JSON text that the servers deliver. LoadAbValue takes one server
 * at a time and overwrites only the switches named in its content, so the order of the calls
 * decides which server wins. One table ties the names to the fields, for loading as well as for
 * ToString. The test content lives in one shared object, which SetTestValue edits and passes to
 * the bridge.
 */
#include "services/config/game_ab_data.h"

#include <nlohmann/json.hpp>

#include <set>

#include "framework/app/util/util.h"
#include "platform/core/data/json_fwd.h"
#include "platform/storage/resources.h"
#include "services/sdk/bridge/substitute_proxies.h"
#include "services/sdk/json_members.h"
#include "services/sdk/sdk.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {
namespace {

// Pairs a server's member name with the field it sets. A field without a row in the table below is
// neither loaded nor printed.
struct Switch {
  std::string_view name;
  int GameAbData::*field;
};

constexpr Switch kSwitches[] = {
    {"game_gold_switch", &GameAbData::game_gold_switch},
    {"fun_rate_switch", &GameAbData::fun_rate_switch},
    {"audit_mode_switch", &GameAbData::audit_mode_switch},
    {"lucky_gift_switch", &GameAbData::lucky_gift_switch},
    {"big_xoq_switch", &GameAbData::big_xoq_switch},
    {"frozen_time", &GameAbData::frozen_time},
    {"light_time", &GameAbData::light_time},
    {"ballVideoCount", &GameAbData::ballVideoCount},
    {"ballBuyCount", &GameAbData::ballBuyCount},
    {"lucky_blocks", &GameAbData::lucky_blocks},
    {"reward_level_interval", &GameAbData::reward_level_interval},
    {"show_add_redeem", &GameAbData::show_add_redeem},
    {"daily_spin", &GameAbData::daily_spin},
    {"show_video", &GameAbData::show_video},
    {"pk_switch", &GameAbData::pk_switch},
};

// The servers' contents are read again at every update: a fault is said when it first comes, and again only
// once the content has changed.
void SayOnce(const std::string& line, const std::string& content) {
  struct Said {
    std::set<std::pair<std::string, std::string>> faults;
  };
  // Pairs are not forgotten, so a server that alternates between two faulty contents is reported
  // once for each.
  if (Single<Said>().faults.emplace(line, content).second) LogError(line);
}

struct TestContent {
  // The empty object is the fallback, so that SetTestValue has something to parse and add to.
  std::string json = Resources::Find("editor_ab_content.json").value_or("{}");
};

}  // namespace

bool GameAbData::openMoney() const { return SdkAb::AllowGameFun(); }

void GameAbData::LoadAbValue(const std::string& server) {
  const std::string text = Sdk::GetAbContent(server);
  Util::LogDebug("GetAbContent:" + server, text.empty() ? "jsonString is empty" : "jsonString:" + text);
  if (text.empty()) return;

  const JsonMembers content(text);
  if (!content.IsObject()) {
    SayOnce("SdkAb->GetAbContent Failed AB ServerName:" + server, text);
    Util::Trace("SdkAb->GetAbContent Failed jsonObj is null AB ServerName:{}", server);
    return;
  }
  for (const JsonMember& member : content.All()) {
    const Switch* known = std::ranges::find(kSwitches, member.name, &Switch::name);
    // Content may hold members that are not switches; they are passed over without a log line.
    if (known == std::end(kSwitches)) continue;
    if (const auto value = member.As<int>()) {
      this->*known->field = *value;
    } else {
      // The whole content goes along, not just the one value, so a change elsewhere in it brings
      // the message again.
      SayOnce(fmt::format("SdkAb->Failed Set AB ServerName:{}, AB Key:{}, Value:{}, Value Type:{}", server,
                          member.name, member.text, member.KindName()),
              text);
    }
  }
}

std::string GameAbData::ToString() const {
  std::string text;
  for (const auto& [name, field] : kSwitches)
    text += fmt::format("{}{}={}", text.empty() ? "{" : ",", name, this->*field);
  return text;
}

const std::string& GameAbData::testJson() { return Single<TestContent>().json; }

void GameAbData::SetTestValue(const std::string& key, const std::string& text) {
  Json content = Json::parse(testJson());
  // The value is stored as a JSON string: the text 1 becomes "1" in quotes, not a number.
  content[key] = text;
  Single<TestContent>().json = content.dump();
  DefaultProxy::SetTestJson(testJson());
}

}  // namespace plummet

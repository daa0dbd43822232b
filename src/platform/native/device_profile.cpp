/*
 * Builds a device profile from JSON and checks it on the way. A profile keeps the document it was
 * read from, so each patch is merged into that text and a whole new profile is read from the
 * result. The profile being patched stays as it was, also when something throws.
 */
#include "platform/native/device_profile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/core/data/record.h"

namespace plummet {
namespace {

constexpr double kLongestAdSeconds = 24 * 60 * 60;

// "es" for "es_MX.UTF-8".
std::string EnvironmentLanguage() {
  // The first variable that is set and not empty decides. "es:en" gives "es", and "C.UTF-8" is cut
  // to "C" and gives "en".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

}  // namespace

void DeviceProfile::Ads::Describe(Record& member) {
  std::string name = "reward";
  member("outcome", name);
  member("seconds", seconds);
  // Checked before the outcome is set, as the choice below would take any unknown word for a
  // failure. Zero seconds and a full day are both still in range.
  if (name != "reward" && name != "close" && name != "fail") {
    throw std::runtime_error("the outcome must be reward, close or fail");
  }
  if (seconds < 0 || seconds > kLongestAdSeconds) throw std::runtime_error("the seconds are out of range");
  outcome = name == "reward" ? Outcome::Reward : name == "close" ? Outcome::Close : Outcome::Fail;
}

void DeviceProfile::Share::Describe(Record& member) {
  member("open", open);
  member("crossPromotion", crossPromotion);
  member("balance", balance);
}

void DeviceProfile::Describe(Record& member) {
  // The first four keys are named after the bridge methods that answer from them.
  member("Is", flags);
  member("getString", texts);
  member("getInt", ints);
  member("getLong", longs);
  member("ads", ads);
  member("share", share);
}

DeviceProfile DeviceProfile::Patched(std::string_view patch) const {
  Json document = Json::parse(document_);
  // Objects are merged key by key, null removes a key, and anything else replaces the old value.
  // Laying {"ads":{"seconds":5}} over {"ads":{"outcome":"close"}} keeps the outcome. A patch that
  // is no object replaces the whole document, hence the check that follows.
  document.merge_patch(Json::parse(patch));
  if (!document.is_object()) throw std::runtime_error("a device profile must be a JSON object");

  DeviceProfile profile;
  Record::Read(document, profile);
  // A language given in the document wins. The one from the environment is not written back to the
  // document, so it is looked up again at the next patch.
  profile.texts.try_emplace("SysLanguageCode", EnvironmentLanguage());

  const Json servers = document.value("ab", Json::object());
  if (!servers.is_object()) throw std::runtime_error("ab: must hold one object per server");
  // A text is served as it stands, so that a profile can play a server that sends nonsense.
  for (const auto& server : servers.items()) {
    const Json& content = server.value();
    profile.abContent[server.key()] = content.is_string() ? content.get<std::string>() : content.dump();
  }
  profile.document_ = document.dump();
  return profile;
}

}  // namespace plummet

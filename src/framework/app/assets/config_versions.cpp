/*
 * Decides whether a stored or a delivered configuration replaces the one in use, by comparing
 * versions with each other and with the version pinned for the player. TakeDelivered stores an
 * accepted delivery under the key that TakeStored reads, so it can be chosen again at a later
 * load. Both answer true only for a replacement, and write originData only then.
 */
#include "framework/app/assets/config_versions.h"

#include "framework/app/saves/data_manager.h"
#include "framework/app/saves/stored_text.h"
#include "framework/app/util/util.h"
#include "platform/core/data/base64.h"
#include "platform/storage/preferences.h"

namespace plummet {
namespace {

// Also what GetGameCoreVersion reads when nothing is stored.
constexpr int kNotPinned = 0;

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  // The text is formatted only when logging is on.
  if (Util::IsLog()) Util::LogDebug("GameCoreAbManager", fmt::format(format, std::forward<Args>(args)...));
}

void NoteVersions(std::string_view whose, const ISGameCoreVersion& config) {
  Note("{0}Version:{1}, {0}SubVersion:{2}, {0}MinSubVersion:{3}", whose, config.GetVersion(),
       config.GetSubVersion(), config.GetMinSubVersion());
}

void NoteFinish(std::string_view step, const ISGameCoreVersion& config) {
  Note("{} finish, version:{}, subVersion:{}, minSubVersion:{}", step, config.GetVersion(),
       config.GetSubVersion(), config.GetMinSubVersion());
}

// A player who is not pinned yet takes a replacement of any version.
bool Supersedes(const ISGameCoreVersion& offer, const ISGameCoreVersion& base, int pinned) {
  // Over a base of subversion 3, an offer of subversion 5 with minimum 2 is taken. One of
  // subversion 3 is not newer, and one with minimum 4 asks for a later base.
  return (pinned == kNotPinned || offer.GetVersion() == pinned) &&
         offer.GetMinSubVersion() <= base.GetSubVersion() && base.GetSubVersion() < offer.GetSubVersion();
}

bool PrefersStored(const ISGameCoreVersion& stored, const ISGameCoreVersion& builtIn, int pinned) {
  // A player pinned to 2 when the built-in version is 3 keeps the stored configuration, whatever
  // its subversions: the built-in one is not of the player's version.
  if (pinned != kNotPinned && pinned != builtIn.GetVersion()) {
    Note("use sp data, initVersion:{} != playVersion:{}", builtIn.GetVersion(), pinned);
    return true;
  }
  if (Supersedes(stored, builtIn, pinned)) return true;
  Note("playVersion:{}, not use sp data:version is wrong", pinned);
  return false;
}

}  // namespace

int SGameCoreAbManager::GetGameCoreVersion() { return Preferences::GetInt(kVersionKey, kNotPinned); }

void SGameCoreAbManager::SaveGameCoreVersion(const ISGameCoreVersion& config) {
  // The first version saved stays: later calls find it pinned and change nothing.
  if (GetGameCoreVersion() == kNotPinned) {
    Preferences::Set(kVersionKey, config.GetVersion());
    Preferences::Save();
  }
  Note("TagGameCoreVersion, PlayCoreDataVersion:{}", GetGameCoreVersion());
}

bool SGameCoreAbManager::TakeStored(const ISGameCoreVersion& builtIn, const Reader& read,
                                    std::string& originData) {
  const int pinned = GetGameCoreVersion();
  Note("load start========");
  Note("PlayCoreDataVersion:{}", pinned);
  NoteVersions("init", builtIn);

  // Points either at the built-in configuration or at what `read` answers, so that object must
  // outlive the callback; it is used again below.
  const ISGameCoreVersion* chosen = &builtIn;
  const bool found = ReadStoredText(kReplacementKey, [&](const std::string& json) {
    Note("load player pref AbGameCoreData str:{}", Preferences::GetString(kReplacementKey));
    const ISGameCoreVersion& stored = read(json);
    NoteVersions("sp", stored);
    // Leaving here keeps both `chosen` and originData as they were.
    if (!PrefersStored(stored, builtIn, pinned)) return;
    originData = json;
    chosen = &stored;
  });
  if (!found) Note("sp AbGameCoreData is empty");
  NoteFinish("load", *chosen);
  // Comparing addresses, not versions, tells whether a replacement was chosen.
  return chosen != &builtIn;
}

bool SGameCoreAbManager::TakeDelivered(const ISGameCoreVersion& inUse, const std::string& delivery,
                                       const Reader& read, std::string& originData) {
  const int pinned = GetGameCoreVersion();
  Note("ab start========");
  Note("PlayCoreDataVersion:{}", pinned);
  if (delivery.empty()) {
    Note("ab game_core_data is empty");
    return false;
  }

  const ISGameCoreVersion* chosen = &inUse;
  // Text that fails to decode or to be read ends in the log, and the configuration in use stays.
  try {
    Note("adGameCoreStr:{}", delivery);
    const std::string json = FromBase64(delivery);
    Note("decode base64 jsonStr:{}", json);
    const ISGameCoreVersion& offer = read(json);
    NoteVersions("cur", inUse);
    NoteVersions("ab", offer);
    if (pinned == kNotPinned) Note("playVersion is 0 force set to ab version:{}", offer.GetVersion());
    if (Supersedes(offer, inUse, pinned)) {
      // Stored as it was delivered, still in Base64, while the caller gets the decoded JSON.
      Preferences::Set(kReplacementKey, delivery);
      SDataManager::NeedFlushData();
      originData = json;
      chosen = &offer;
      Note("set ok player pref AbGameCoreData");
    } else {
      Note("not update to player pref:version is wrong");
    }
  } catch (const std::exception& failure) {
    LogError(fmt::format("The delivered configuration is refused: {}", failure.what()));
  }
  NoteFinish("update", *chosen);
  Note("ab ended========");
  return chosen != &inUse;
}

}  // namespace plummet

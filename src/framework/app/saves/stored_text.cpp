/*
 * Wraps preference entries in Base64 and sets aside those that cannot be read back.
 */
#include "framework/app/saves/stored_text.h"

#include <fmt/core.h>

#include "platform/core/data/base64.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace plummet {

void StoreText(const std::string& key, std::string_view text) { Preferences::Set(key, ToBase64(text)); }

bool ReadStoredText(const std::string& key, const std::function<void(const std::string&)>& read) {
  const std::string stored = Preferences::GetString(key);
  // An entry that was emptied counts as missing, not as unreadable.
  if (stored.empty()) return false;
  try {
    read(FromBase64(stored));
    return true;
  } catch (const std::exception& failure) {
    LogError(fmt::format("The saved {0} is unreadable and was moved to {0}.bad: {1}", key, failure.what()));
    // The copy is made before the original is erased, and one save covers both.
    Preferences::Set(key + ".bad", stored);
    Preferences::Erase(key);
    Preferences::Save();
    return false;
  }
}

}  // namespace plummet

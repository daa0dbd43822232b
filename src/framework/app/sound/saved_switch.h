#pragma once

#include "platform/storage/preferences.h"

namespace plummet {

// A setting that is on until the player turns it off, and is saved at every change.
class SavedSwitch {
 public:
  explicit SavedSwitch(const char* key) : key_(key), isOn_(Preferences::GetInt(key, 1) == 1) {}

  bool IsOn() const { return isOn_; }

  // False when it stood that way already.
  bool Turn(bool on) {
    if (isOn_ == on) return false;
    isOn_ = on;
    Preferences::Set(key_, on ? 1 : 0);
    Preferences::Save();
    return true;
  }

 private:
  const char* key_;
  bool isOn_;
};

}  // namespace plummet

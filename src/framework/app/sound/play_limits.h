#pragma once

#include <map>
#include <string>

namespace plummet {

// Keeps a burst from playing a sound or a vibration too often: each key has `limit` plays, and gets one back
// every `duration` seconds.
class PlayLimits {
 public:
  // Counts a play if there is one left. A key's very first play is always granted.
  bool Take(const std::string& key, float duration, int limit);
  bool Allows(const std::string& key) const;
  void Update(float dt);

 private:
  struct Item {
    float passTime = 0;
    int count = 0;
    float duration = 0;
    int limit = 0;
  };

  std::map<std::string, Item> items_;
};

}  // namespace plummet

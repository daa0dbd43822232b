#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace plummet {

class Record;

// The phone that the stand-in native layer plays, read from a JSON document like assets/device.json.
struct DeviceProfile {
  struct Ads {
    enum class Outcome { Reward, Close, Fail };
    Outcome outcome = Outcome::Reward;
    double seconds = 0;

    void Describe(Record& member);
  };

  struct Share {
    bool open = false;
    bool crossPromotion = false;
    double balance = 0;

    void Describe(Record& member);
  };

  // This profile with a JSON merge patch laid over it. Throws when the result is not a profile.
  DeviceProfile Patched(std::string_view patch) const;
  void Describe(Record& member);

  std::map<std::string, bool> flags;
  std::map<std::string, std::string> texts;
  std::map<std::string, int> ints;
  std::map<std::string, int64_t> longs;
  std::map<std::string, std::string> abContent;  // server name to JSON text
  Ads ads;
  Share share;

 private:
  std::string document_ = "{}";
};

}  // namespace plummet

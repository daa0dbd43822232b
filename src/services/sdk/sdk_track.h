#pragma once

#include "services/sdk/pairs.h"

namespace plummet {

// One analytics event, from its making until it is sent.
class Track : public Pairs<Track> {
 public:
  static constexpr const char* EbKey1 = "eb_key1";
  static constexpr const char* EbKey2 = "eb_key2";

  Track(int16_t src, std::string name) : Pairs(EbKey1, EbKey2), _src(src), _name(std::move(name)) {}

  void Commit() const;

 private:
  int16_t _src;
  std::string _name;
};

// How the game reports what the player does: SdkTrack::Track512Commit("stage_start", level).
class SdkTrack {
 public:
  using Name = const std::string&;
  using Value = const PairValue&;

  static void Track512Commit(Name name, Value value1 = {}, Value value2 = {}, const KeyValues& more = {});
  static Track Track512(Name name, Value value1 = {}, Value value2 = {}, const KeyValues& more = {});
  static void Track513Commit(Name name, Value value1 = {}, Value value2 = {}, const KeyValues& more = {});
  static Track Track513(Name name, Value value1 = {}, Value value2 = {}, const KeyValues& more = {});
};

}  // namespace plummet

#include "services/sdk/sdk_track.h"

#include "services/sdk/bridge/bridge_manager.h"

namespace plummet {

void Track::Commit() const { Mgr::Instance().Track(_src, _name, ToString()); }

void SdkTrack::Track512Commit(Name name, Value value1, Value value2, const KeyValues& more) {
  Track512(name, value1, value2, more).Commit();
}

Track SdkTrack::Track512(Name name, Value value1, Value value2, const KeyValues& more) {
  return Track(512, name).Put12(value1, value2).Put(more);
}

void SdkTrack::Track513Commit(Name name, Value value1, Value value2, const KeyValues& more) {
  Track513(name, value1, value2, more).Commit();
}

Track SdkTrack::Track513(Name name, Value value1, Value value2, const KeyValues& more) {
  return Track(513, name).Put12(value1, value2).Put(more);
}

}  // namespace plummet

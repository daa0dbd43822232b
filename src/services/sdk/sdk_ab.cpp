#include "services/sdk/sdk_ab.h"

#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/sdk.h"

namespace plummet {

void SdkAb::OnGameInit() {
  SdkAb& self = Single<SdkAb>();
  if (std::exchange(self.isListening_, true)) return;
  self.UpdateAllowGameFun();
  AddAbListener("eid", self, [self = &self](bool) { self->UpdateAllowGameFun(); });
}

void SdkAb::UpdateAllowGameFun() {
  _allowGameFun = false;
  if (!Sdk::Is("AllowGameFun")) return;
  const JsonMembers content(Sdk::GetAbContent("eid"));
  for (const char* key : {"lucky_gold_switch", "game_gold_switch", "value_state", "wz_state"}) {
    if (content.Get(key, 0) == 1) _allowGameFun = true;
  }
}

bool SdkAb::AllowGameFun() { return Single<SdkAb>()._allowGameFun; }

bool SdkAb::IsAuditMode() {
  constexpr int kUnset = 9;
  const int mode = GetFunAb("audit_mode", "audit_mode_switch", kUnset);
  return (mode != kUnset ? mode : GetFunAb("audit_mode", "audit_mode_state", kUnset)) == 1;
}

bool SdkAb::IsRateOpen() {
  return GetFunAb("rate", "fun_rate_switch", 2) == 1 || GetFunAb("rate", "fun_rate_state", 2) == 1;
}

template <class T>
T SdkAb::GetFunAb(Text serverName, Text key, T defaultValue) {
  return Mgr::Instance().GetAb(serverName, key, defaultValue);
}

template bool SdkAb::GetFunAb(Text, Text, bool);
template int SdkAb::GetFunAb(Text, Text, int);
template float SdkAb::GetFunAb(Text, Text, float);
template double SdkAb::GetFunAb(Text, Text, double);
template std::string SdkAb::GetFunAb(Text, Text, std::string);

void SdkAb::AddAbListener(Text serverName, Owner owner, AbAction action) {
  Mgr::Instance().AddAbListener(serverName, owner, std::move(action));
}

void SdkAb::RemoveAbListener(Text serverName, Owner owner, const AbAction& action) {
  Mgr::Instance().RemoveAbListener(serverName, owner, action);
}

}  // namespace plummet

#include "services/sdk/sdk.h"

#include "platform/core/application.h"
#include "services/sdk/bridge/bridge_manager.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {

void Sdk::OnGameInit() {
  Mgr::Instance().OnGameInit();
  SdkAb::OnGameInit();
  SdkLog::Log("OnGameInit():SDK:", Version);
}

void Sdk::OnGameEnter() { Mgr::Instance().OnGameEnter(); }
bool Sdk::IsEmptyPackage() { return Mgr::Instance().IsEmptyPackage(); }

void Sdk::On(Text key) { Mgr::Instance().On(key); }
bool Sdk::Is(Text key) { return Mgr::Instance().Is(key); }
int Sdk::GetInt(Text key) { return Mgr::Instance().GetInt(key); }
std::string Sdk::GetString(Text key, Text str) { return Mgr::Instance().GetString(key, str); }
void Sdk::SetKeyVal(Text key, Text val) { Mgr::Instance().SetKeyVal(key, val); }
void Sdk::Jump(Text key, Text url) { Mgr::Instance().Jump(key, url); }

bool Sdk::HadInitNtpTime() { return Mgr::Instance().HadInitNtpTime(); }
int64_t Sdk::GetCurrentNtpTime() { return Mgr::Instance().GetLong("CurrentNtpTime"); }

void Sdk::SetAppCurrency(Text currencyUnit, float currencyRate, int decimalPoint) {
  Mgr::Instance().SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

bool Sdk::NeedLog() { return TestMgr::Instance().NeedLog; }

void Sdk::SetNeedLog(bool log) {
  TestMgr::Instance().NeedLog = log;
  SetKeyVal("applog", log ? "1" : "0");
}

void Sdk::SetTestMode(bool isTest) {
  TestMgr::Instance().TestMode = isTest;
  SetKeyVal("testMode", isTest ? "1" : "0");
}

void Sdk::PrintLog(Text msg) {
  if (Application::Get().platform != Platform::IPhone) return plummet::Log(msg);
  try {
    SetKeyVal("PrintLog", msg);
  } catch (const std::exception&) {
    plummet::Log(msg);
  }
}

void Sdk::Log(Text message) { SdkLog::Log(message); }

void Sdk::IOS_SetIsHideIdfaReward(std::function<bool()> isHidden) {
  Mgr::Instance().IOS_SetIsHideIdfaReward(std::move(isHidden));
}

void Sdk::IOS_SetIdfaRewardCallback(std::function<void(int)> callback) {
  Mgr::Instance().IOS_SetIdfaRewardCallback(std::move(callback));
}

void Sdk::IOS_SetIDFACallback(std::function<void()> callback) {
  Mgr::Instance().IOS_SetIDFACallback(std::move(callback));
}

void Sdk::IOS_SetAddTipsCallback(std::function<void(Text)> callback) {
  Mgr::Instance().IOS_SetAddTipsCallback(std::move(callback));
}

void Sdk::IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
  Mgr::Instance().IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

}  // namespace plummet

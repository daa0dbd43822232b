#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plummet {

// The game's facade over the device and app services of the native layer.
class Sdk {
 public:
  using Text = const std::string&;
  static constexpr const char* Version = "SDK_13.0.2";

  // Chooses and starts the bridge; nothing else here works before it.
  static void OnGameInit();
  static void OnGameEnter();
  // The bridge is the fallback with fixed answers.
  static bool IsEmptyPackage();

  static void On(Text key);
  static bool Is(Text key);
  static int GetInt(Text key);
  static std::string GetString(Text key, Text str);
  static std::string getString(Text key) { return GetString(key, ""); }
  static void SetKeyVal(Text key, Text val);
  static void Jump(Text key, Text url);

  static bool IsSdkReady() { return Is("LoadingReady"); }
  static bool IsNetworkOk() { return Is("NetworkOk"); }
  static bool IsUpdateUser() { return Is("UpdateUser"); }
  static bool HasAmazon() { return Is("HasAmazon"); }
  static bool HadInitNtpTime();
  // Unix time in milliseconds.
  static int64_t GetCurrentNtpTime();

  static std::string GetAbContent(Text serverName) { return GetString("AbContent", serverName); }
  static std::string GetTestConfig() { return getString("TestConfig"); }
  static std::string GetCrashReportId() { return getString("CrashReportId"); }
  static std::string GetNetCountryCode() { return getString("NetCountryCode"); }
  static std::string GetSysCountryCode() { return getString("SysCountryCode"); }
  static std::string GetSysLanguageCode() { return getString("SysLanguageCode"); }
  static std::string GetAppName() { return getString("AppName"); }
  static std::string GetEmail() { return getString("Email"); }
  static std::string GetHost() { return getString("Host"); }
  static std::string GetHeader() { return getString("Header"); }
  static std::string GetGaId() { return getString("GaId"); }
  static std::string GetMediaSource() { return getString("MediaSource"); }
  static std::string GetMediaSourceAdSet() { return getString("MediaSourceAdSet"); }
  static int GetFullAdTimes() { return GetInt("FullAdTimes"); }
  static int GetRewardAdTimes() { return GetInt("RewardAdTimes"); }
  static int GetNotchScreen() { return GetInt("NotchScreen"); }

  static void SetAppLanguageCode(Text code) { SetKeyVal("AppLanguageCode", code); }
  static void SetAppCurrency(Text currencyUnit, float currencyRate, int decimalPoint);
  static void CopyTextToClipboard(Text text) { SetKeyVal("CopyTextToClipboard", text); }

  static void Jump2Email(Text address) { Jump("Email", address); }
  static void Jump2PrivacyCenter(Text url = "") { Jump("PrivacyCenter", url); }
  static void Jump2TermsUse(Text url = "") { Jump("TermsUseCenter", url); }
  static void Jump2GpMark() { Jump("Market", ""); }
  static void Jump2FbPage() { Jump("FbPage", ""); }
  static void Jump2Amazon() { Jump("Amazon", ""); }

  static bool NeedLog();
  static void SetNeedLog(bool log);
  static void SetTestMode(bool isTest);
  static void SetTestKeyVal(Text key, Text val) { SetKeyVal(key, val); }
  static void PrintLog(Text msg);
  static void Log(Text message);

  static void IOS_SetIsHideIdfaReward(std::function<bool()> isHidden);
  static void IOS_SetIdfaRewardCallback(std::function<void(int)> callback);
  static void IOS_SetIDFACallback(std::function<void()> callback);
  static void IOS_SetAddTipsCallback(std::function<void(Text)> callback);
  static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume);
};

}  // namespace plummet

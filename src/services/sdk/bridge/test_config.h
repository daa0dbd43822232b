#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "services/sdk/json_members.h"

namespace plummet {

// The native layer's test configuration, which switches logging on.
class TestMgr {
 public:
  static TestMgr& Instance() { return Single<TestMgr>(); }

  void OnGameInit();

  template <class T>
  T GetTest(const std::string& key, T defaultValue) const {
    return JsonMembers(_testConfig).Get(key, defaultValue);
  }

  bool NeedLog = false;
  bool TestMode = false;

 private:
  std::string _testConfig;
};

// The bridge's log: its arguments one after another, written only when the test configuration asks for it.
class SdkLog {
 public:
  template <class... Parts>
  static void Log(const Parts&... parts) {
    if (TestMgr::Instance().NeedLog) plummet::Log(Line(parts...));
  }

  template <class... Parts>
  static void LogError(const Parts&... parts) {
    if (TestMgr::Instance().NeedLog) plummet::LogError(Line(parts...));
  }

 private:
  template <class... Parts>
  static std::string Line(const Parts&... parts) {
    return (std::string("SdkMgr:") + ... + ToText(parts));
  }

  static std::string ToText(bool part) { return part ? "True" : "False"; }
  static std::string ToText(const auto& part) { return fmt::format("{}", part); }
};

}  // namespace plummet

#include "services/sdk/native_start.h"

#include "framework/app/root/player.h"
#include "framework/app/util/util.h"
#include "platform/native/crash_reporter.h"
#include "services/sdk/json_members.h"
#include "services/sdk/sdk.h"

namespace plummet {
namespace {

void AdjustLog() {
  const JsonMembers testConfig(Sdk::GetTestConfig());
  const JsonMember* member = testConfig.Find("log");
  if (const std::optional<bool> log = member ? member->As<bool>() : std::nullopt) Sdk::SetNeedLog(*log);
  Util::IsLog(Sdk::NeedLog());
  Util::IsTestMode(Sdk::NeedLog());
}

void StartCrashReporting() {
  const std::string applicationId = Sdk::GetCrashReportId();
  if (applicationId.empty()) return;
  CrashReporter::Start(applicationId);
  CrashReporter::EnableExceptionHandler();
  Util::Trace("Crash reporting started for {}", applicationId);
}

}  // namespace

void InitGame() {
  Sdk::OnGameInit();
  SPlayer::IsEmptyPackage(Sdk::IsEmptyPackage());
  AdjustLog();
  StartCrashReporting();
}

}  // namespace plummet

/*
 * Starts the native bridge and routes general requests, Ab listeners and network time through it.
 * OnGameInit must come first, since requests go through getBridge, which throws until a bridge is
 * set. Questions are logged once the answer is known, so that the line can show it, and commands
 * before they are passed on. For listeners, the game's action is stored first and the bridge is
 * asked once per name.
 */
#include "services/sdk/bridge/bridge_manager.h"

#include "platform/core/application.h"
#include "platform/core/data/record.h"
#include "services/sdk/bridge/android_proxy.h"
#include "services/sdk/bridge/substitute_proxies.h"

namespace plummet {
namespace {

struct IosClass {
  // Nobody has written the iPhone's bridge.
  static std::unique_ptr<IBridge> Create() { return nullptr; }
};

std::unique_ptr<IBridge> MakeBridge(Platform platform) {
  if (platform == Platform::Android) return std::make_unique<AndroidProxy>();
  if (platform == Platform::IPhone) return IosClass::Create();
  return std::make_unique<DefaultProxy>();
}

struct AppCurrency {
  std::string unit;
  float rate;
  int decimals;

  // The strings are the keys of the text that goes to the native layer, so changing one changes
  // what the bridge receives.
  void Describe(Record& member) {
    member("currenyUnit", unit);
    member("currencyRate", rate);
    member("decimalPoint", decimals);
  }
};

}  // namespace

void Mgr::OnGameInit() {
  try {
    _bridge = MakeBridge(Application::Get().platform);
    // Thrown inside the try, so a null from MakeBridge takes the same path as a bridge that fails
    // in its constructor or in On: EmptyProxy takes its place and gets its own GameInit.
    if (!_bridge) throw std::runtime_error("this platform has no bridge");
    _bridge->On("GameInit");
  } catch (const std::exception& failure) {
    _bridge = std::make_unique<EmptyProxy>();
    _bridge->On("GameInit");
    Log(std::string("SdkMgr->Init Failed Use EmptyProxy:") + failure.what());
  }
  LogWarning(std::string("SdkMgr:bridge:") + _bridge->TypeName());
  TestMgr::Instance().OnGameInit();
}

// The reference is good until OnGameInit runs again, as that destroys the bridge it refers to.
IBridge& Mgr::getBridge() const {
  if (!_bridge) throw std::logic_error("the native bridge was used before it was started");
  return *_bridge;
}

// Casting a null pointer gives null, so the answer is false before OnGameInit.
bool Mgr::IsEmptyPackage() const { return dynamic_cast<EmptyProxy*>(_bridge.get()) != nullptr; }

void Mgr::On(Text key) {
  SdkLog::Log("--On-", key);
  getBridge().On(key);
}

void Mgr::OnGameEnter() {
  SdkLog::Log("--OnGameEnter");
  getBridge().On("GameEnter");
}

void Mgr::SetKeyVal(Text key, Text val) {
  // PrintLog carries log text itself: the substitute bridges hand its value to Log. A line about
  // it would repeat that text.
  if (key != "PrintLog") SdkLog::Log("--SetKeyVal-", key, ":", val);
  getBridge().SetKeyVal(key, val);
}

void Mgr::SetAppCurrency(Text currencyUnit, float currencyRate, int decimalPoint) {
  if (currencyUnit.empty()) return;
  SetKeyVal("AppCurrency", Record::ToText(AppCurrency{currencyUnit, currencyRate, decimalPoint}));
}

int Mgr::GetInt(Text key) {
  const int value = getBridge().GetInt(key);
  SdkLog::Log("--getInt-", key, ":", value);
  return value;
}

int64_t Mgr::GetLong(Text key) {
  const int64_t value = getBridge().GetLong(key);
  SdkLog::Log("--getLong-", key, ":", value);
  return value;
}

std::string Mgr::GetString(Text key, Text str) {
  std::string value = getBridge().GetString(key, str);
  SdkLog::Log("--getString-", key, ",", str, ":", value);
  return value;
}

bool Mgr::Is(Text key) {
  const bool value = getBridge().Is(key);
  SdkLog::Log("--Is-key:", key, "-", value);
  return value;
}

void Mgr::Jump(Text key, Text url) {
  SdkLog::Log("--Jump-", key, "--url:", url);
  getBridge().Jump(key, url);
}

void Mgr::Track(int16_t src, Text eventName, Text expands) {
  SdkLog::Log("--Track-eventName:", eventName, "--espands:", expands);
  getBridge().Track(src, eventName, expands);
}

void Mgr::AddAbListener(Text abName, Owner owner, AbAction action) {
  SdkLog::Log("--AddAbListener:", abName);
  // try_emplace leaves an existing set as it is and tells whether the name is new. The action goes
  // in before the bridge is asked, so an event that arrives during the request finds it.
  const auto [listeners, isFirst] = _abCallbacks.try_emplace(abName);
  listeners->second.Add(owner, std::move(action));
  if (isFirst) getBridge().AddAbListener(abName);
}

// The map entry and the bridge's listener stay even when the set becomes empty, so a later
// AddAbListener for the name does not ask the bridge again.
void Mgr::RemoveAbListener(Text abName, Owner owner, const AbAction& action) {
  SdkLog::Log("--RemoveAbListener:", abName);
  if (_abCallbacks.contains(abName)) _abCallbacks[abName].Remove(owner, action);
}

void Mgr::PostAbListener(Text abName, bool isCache) {
  if (_abCallbacks.contains(abName)) _abCallbacks[abName].Post(isCache);
}

// A listener may add names during the pass, as a map's iterators survive insertion. While "b" is
// served, a new "c" is still reached but a new "a" is not.
void Mgr::PostAllAbListener(bool isCache) {
  for (const auto& [name, listeners] : _abCallbacks) listeners.Post(isCache);
}

void Mgr::AddNtpListener(Owner owner, NtpAction action) {
  SdkLog::Log("--AddNtpListener:");
  // Once the time is known, the action runs before this call returns, and the owner is neither
  // stored nor checked.
  if (HadInitNtpTime()) return action();
  const bool isFirst = !_ntpCallbacks;
  if (isFirst) _ntpCallbacks.emplace();
  _ntpCallbacks->Add(owner, std::move(action));
  if (isFirst) getBridge().AddNtpListener([this] { OnNtpCallback(); });
}

void Mgr::RemoveNtpListener(Owner owner, const NtpAction& action) {
  SdkLog::Log("--RemoveNtpListener:");
  if (_ntpCallbacks) _ntpCallbacks->Remove(owner, action);
}

void Mgr::OnNtpCallback() {
  if (_ntpCallbacks) _ntpCallbacks->Post();
}

}  // namespace plummet

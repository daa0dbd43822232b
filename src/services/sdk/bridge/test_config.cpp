#include "services/sdk/bridge/test_config.h"

#include "services/sdk/bridge/bridge_manager.h"

namespace plummet {

void TestMgr::OnGameInit() {
  _testConfig = Mgr::Instance().GetString("TestConfig", "");
  NeedLog = NeedLog || GetTest("applog", false) || GetTest("log", false);
  Mgr::Instance().SetKeyVal("testMode", TestMode ? "1" : "0");
}

}  // namespace plummet

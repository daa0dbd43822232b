/*
 * Puts the wiring first because the file checks load templates, and those name components that the
 * wiring registers; the loading scene opens only after the checks have passed.
 */
#include "app/boot.h"

#include "app/file_kinds.h"
#include "app/redeem_adapter.h"
#include "framework/app/util/reflection.h"
#include "framework/game/wiring.h"
#include "game/wiring.h"
#include "platform/scene/scenes.h"
#include "redeem/wiring.h"
#include "screens/wiring.h"
#include "services/wiring.h"

namespace plummet {

void WireLayers() {
  WireGameFramework();
  WireRedeem();
  ReflectionUtils::Declare<XRedeemConfigAdapterBase, XRedeemConfigAdapter>();
  WireServices();
  WireGame();
  WireScreens();
}

void Boot() {
  WireLayers();
  CheckGameFiles();
  Scenes::Open("LoadingScene");
}

}  // namespace plummet

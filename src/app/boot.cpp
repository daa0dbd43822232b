#include "app/boot.h"

#include "framework/game/wiring.h"
#include "game/wiring.h"
#include "platform/scene/scenes.h"
#include "redeem/wiring.h"
#include "screens/wiring.h"
#include "services/wiring.h"

namespace plummet {

void Boot() {
  WireGameFramework();
  WireRedeem();
  WireServices();
  WireGame();
  WireScreens();
  Scenes::Open("LoadingScene");
}

}  // namespace plummet

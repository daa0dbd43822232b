#pragma once

#include "framework/game/systems/sys_manager.h"

namespace plummet {

// The framework's place for a bundle system. It does nothing: SAssetsManager loads the game's bundles.
class AssetsBundleSys : public ISys {
 public:
  void LoadAssetsBundle(const std::string& /*name*/) {}
  void LoadAsynAssetsBundle() {}
  void GetAssetsBundle() {}
};

}  // namespace plummet

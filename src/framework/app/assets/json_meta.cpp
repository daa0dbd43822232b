/*
 * Fetches a configuration document's text through the assets manager and logs the name of one that
 * is missing.
 */
#include "framework/app/assets/json_meta.h"

#include "framework/app/assets/assets_manager.h"
#include "platform/core/log.h"

namespace plummet {

std::optional<std::string> SJsonMeta::LoadText(const std::string& name) {
  auto text = SAssetsManager::instance().LoadJsonMetaAsset(name);
  if (!text) Log("Not Found Json File:" + name);
  return text;
}

}  // namespace plummet

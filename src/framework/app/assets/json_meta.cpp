#include "framework/app/assets/json_meta.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace plummet {

std::optional<std::string> SJsonMeta::LoadText(const std::string& name) {
  auto text = Resources::Find("jsonmeta/" + name + ".json");
  if (!text) Log("Not Found Json File:" + name);
  return text;
}

}  // namespace plummet

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/sdk/ads/ad_configuration.h"
#include "services/sdk/ads/ad_points.h"

namespace plummet {

// The positions built from the asset "SdkConfigure", and their daily limits.
class AdPlacements {
 public:
  struct Placement {
    SdkAdConfigure configure;
    std::unique_ptr<AdPosition> position;
  };

  // Banners are passed over.
  void ParseConfigure(const SdkConfigure& configure);

  // In the asset's order.
  const std::vector<Placement>& All() const { return placements_; }
  // The point's own position, or else the one built under its name; null when there is neither.
  AdPosition* Resolve(const AdSdkIdInfo& point) const;
  int MaxCount(const AdSdkIdInfo& point, UsedType type) const;

 private:
  const Placement* Find(const std::string& name) const;
  void AttachFilters(AdPosition& position, std::vector<SdkFilterConfigure> filters);

  std::vector<Placement> placements_;
  std::map<std::string, std::shared_ptr<IAdFilter>> _filterDict;
};

}  // namespace plummet

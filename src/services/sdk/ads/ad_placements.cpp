/*
 * Turns the advertisement configuration into positions with their filters, and finds them again by
 * name. ParseConfigure builds a position for each placement, attaches its filters and stores it
 * with its configuration; Resolve and MaxCount then search what was stored. Filters are kept in
 * _filterDict by record key, so placements can share one filter and its counter.
 */
#include "services/sdk/ads/ad_placements.h"

namespace plummet {
namespace {

std::unique_ptr<AdPosition> MakePosition(const SdkAdConfigure& placement) {
  switch (placement.SdkAdConfigureType) {
    case SdkAdConfigureType::Open:
      return std::make_unique<OpenAd>(placement.StatictKey, placement.position());
    case SdkAdConfigureType::Full:
      return std::make_unique<FullAd>(placement.StatictKey, placement.position());
    case SdkAdConfigureType::Reward:
      return std::make_unique<RewardAd>(placement.StatictKey, placement.position());
    default:
      // Banner ends up here, and ParseConfigure passes over a placement without a position.
      return nullptr;
  }
}

std::shared_ptr<IAdFilter> MakeFilter(const SdkFilterConfigure& filter, const std::string& placement) {
  // Without a SaveKey the placement's own name is the record, which keeps its counter apart from
  // those of other names.
  const AdFilterSettings settings{.record = filter.SaveKey.empty() ? placement : filter.SaveKey,
                                  .abName = filter.ServerIdName,
                                  .abKey = filter.ControllerKey,
                                  .threshold = filter.DefaultContent,
                                  .needResetEverDay = filter.NeedResetEverDay};
  switch (filter.SdkFilterConfigureType) {
    case SdkFilterConfigureType::FirstNoShow:
      return std::make_shared<AdFilterFirstNoShow>(settings);
    case SdkFilterConfigureType::CountInterval:
      return std::make_shared<AdFilterCount>(settings);
    case SdkFilterConfigureType::TimeInterval:
      return std::make_shared<AdFilterTime>(settings);
  }
  return nullptr;
}

}  // namespace

void AdPlacements::ParseConfigure(const SdkConfigure& configure) {
  for (const SdkAdConfigure& placement : configure.AdConfigures) {
    auto position = MakePosition(placement);
    if (!position) continue;
    AttachFilters(*position, placement.AdFilterConfigures);
    placements_.push_back({placement, std::move(position)});
  }
}

void AdPlacements::AttachFilters(AdPosition& position, std::vector<SdkFilterConfigure> filters) {
  position.AddAdFilter(std::make_shared<AdFilterVip>([] { return false; }));
  // Orders the filters by kind as the enum lists them: FirstNoShow, CountInterval, TimeInterval.
  // Filters of one kind keep their configured order, and since the list is passed by value the
  // configuration itself is not reordered.
  std::ranges::stable_sort(filters, {}, &SdkFilterConfigure::SdkFilterConfigureType);
  for (const SdkFilterConfigure& configure : filters) {
    // Placements that name the same record share the filter that was built for it first.
    if (const auto filter = MakeFilter(configure, position.Name)) {
      // try_emplace keeps the first filter under a key, so its threshold and daily reset apply to
      // later placements too. Two CountInterval filters with SaveKey "x" share
      // "AdFilter_Count__x"; a TimeInterval one with "x" has another prefix and stays separate.
      position.AddAdFilter(_filterDict.try_emplace(filter->GetRecordKey(), filter).first->second);
    }
  }
}

// When names repeat, the placement configured first is found.
const AdPlacements::Placement* AdPlacements::Find(const std::string& name) const {
  for (const Placement& placement : placements_) {
    if (placement.configure.StatictKey == name) return &placement;
  }
  return nullptr;
}

AdPosition* AdPlacements::Resolve(const AdSdkIdInfo& point) const {
  // A position carried by the point itself goes before a search by name; an unknown name gives
  // null.
  if (point.AdPosition) return point.AdPosition.get();
  const Placement* placement = Find(point.Name);
  return placement ? placement->position.get() : nullptr;
}

int AdPlacements::MaxCount(const AdSdkIdInfo& point, UsedType type) const {
  if (const Placement* placement = Find(point.Name)) {
    for (const SdkCountConfigure& limit : placement->configure.AdCountConfigures) {
      // The first limit of this type counts. An unknown placement, or one without such a limit,
      // gives 0.
      if (limit.UsedType == type) return limit.MaxCount;
    }
  }
  return 0;
}

}  // namespace plummet

#include "redeem/config/adapter.h"

#include <fmt/core.h>

#include "platform/ui/packages.h"
#include "redeem/config/ab_values.h"
#include "redeem/redeem_helper.h"
#include "services/config/game_ab_data.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

template <class Filter>
std::shared_ptr<IAdFilter> AbFilter(const char* record, const char* abKey, int threshold) {
  return std::make_shared<Filter>(AdFilterSettings{record, GameAbData::AbServerGame, abKey, threshold});
}

struct SkinChipPoints {
  SdkIdentify video = SdkIdentify::MakeRewardAd("ji_skin");
  SdkIdentify full = SdkIdentify::MakeFullAd("fl_skin")
                         .AddAdFilter(AbFilter<AdFilterCount>("fl_skin", "full_piece_bubble", 1))
                         .AddAdFilter(AbFilter<AdFilterFirstNoShow>("fl_skin", "nofull_piece_bubble", 3))
                         .AddAdFilter(AbFilter<AdFilterTime>("split_time_all", "split_time", 45));
};

}  // namespace

const SdkIdentify& XRedeemConfigAdapterBase::skinChipVideoId() { return Single<SkinChipPoints>().video; }

const SdkIdentify& XRedeemConfigAdapterBase::skinChipFullId() { return Single<SkinChipPoints>().full; }

int XRedeemConfigAdapterBase::TaskTarget() { return XRedeemAbUtil::abTargetLv(); }

std::string XRedeemConfigAdapterBase::taskProgressStr() {
  return fmt::format("LV {}/{}", TaskTargetCurrentValue(), TaskTarget());
}

std::string XRedeemConfigAdapterBase::GetRewardTypeIcon(GameOutType outType) {
  if (outType < GameOutType::Gold || outType > GameOutType::Skin) return "";
  return ui::Packages::Url(XRedeemHelper::commonPkg, "ico_" + NameOf(outType));
}

void XRedeemConfigAdapterBase::Track_ClickRedeem() { SdkTrack::Track512Commit("c_index", 5); }

void XRedeemConfigAdapterBase::Track_ClickSkinChip() { SdkTrack::Track512Commit("c_index", 6); }

}  // namespace plummet

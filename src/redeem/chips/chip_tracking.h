/*
 * Sends the skin chips' events through RedeemEventTrack, with Track512 as the common way out. The
 * wrappers fix each event's name and the order of its values, so that callers pass plain games,
 * ids and counts.
 */
#pragma once

#include "redeem/chips/chip_data.h"
#include "redeem/chips/skin_util.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/tracking.h"

namespace plummet {

// The analytics events of the skin chips.
class SkinChipEventTrack {
 public:
  using Game = RedeemGameType;

  static void Track512(const std::string& eventName, const PairValue& ebk1 = {}, const PairValue& ebk2 = {},
                       const KeyValues& expands = {}) {
    RedeemEventTrack::Track512(eventName, ebk1, ebk2, expands);
  }

  static void ShowSkinRedeem() { Track512("skin_redeem", XRedeemPresenter::Instance().xRedeemVersion()); }
  static void ShowSkinReward(Game game, int skinChipId) { Track512("skin_show", NameOf(game), skinChipId); }
  static void ShowSuccess(Game game) { Track512("s_redeem_sus", NameOf(game)); }
  // The count is the role's total after the reward, not the size of the reward, and is converted
  // from atoms to chips.
  static void OnSkinChipReward(int64_t curCount, Game game, SkinFromId fromId, int skinChipId) {
    Track512("get_skin", ValueText(SkinUtil::ToChips(curCount)), static_cast<int>(fromId),
             {{"skin_type", static_cast<int>(game)}, {"skin_id", skinChipId}});
  }
};

}  // namespace plummet

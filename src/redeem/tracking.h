/*
 * Gives the moments of the redeem area a call each, so that callers need not know event names or
 * the order of the keys. The class keeps no state, and whatever is sent goes through Track512. The
 * methods that consult the redeem presenter are only declared here, which keeps its header away
 * from those who include this one.
 */
#pragma once

#include "redeem/types.h"
#include "services/sdk/pairs.h"

namespace plummet {

// The analytics events of the redeem area.
class RedeemEventTrack {
 public:
  using Game = RedeemGameType;

  // Sends at once, and writes the event to the debug log.
  static void Track512(const std::string& eventName, const PairValue& ebk1 = {}, const PairValue& ebk2 = {},
                       const KeyValues& expands = {});

  // The pages.
  static void ClickRedeemIcon() { Track512("c_redeem_enter"); }
  static void ShowRedeem();
  // Key1 is the enumerator's number, so renumbering GameOutType would change what is reported. A
  // refused Diamond request sends 2 and 1, an accepted Gold one 1 and 0.
  static void ClickRedeem(GameOutType enterType, bool isRefused) {
    Track512("c_redeem", static_cast<int>(enterType), isRefused ? 1 : 0);
  }
  static void ClickRedeemClose() { Track512("redeem_close"); }
  // The game goes by name but the type by number: FF paid for with Task sends "FF" and 3.
  static void ShowRedeemOk(Game game, GameOutType outType) {
    Track512("d_redeem_sus", NameOf(game), static_cast<int>(outType));
  }
  static void ShowCashOutInfo() { Track512("s_instructions"); }

  // The guide.
  static void ClickRedeemIcon_Guide() { Track512("c_redeem_enter_new_v1"); }
  static void ClickRedeemClose_Guide() { Track512("redeem_close_new_v1"); }
  static void EnterRedeemNewGuide();
  static void GetRedeemNewGuide() { Track512("get_new_gift"); }
  static void ShowGuide(int guideId);
  // Can send nothing: outside version 3 only gid1001 and gid2004 have an event for the click.
  static void ClickGuide(int guideId);
  // The number becomes part of the event name and is not a key: 4 sends "exchange_guide_v3_4".
  static void TrackGuideEventV3(int key) { Track512("exchange_guide_v3_" + std::to_string(key)); }
  static void FinishGuide(int guideId) { Track512("yxb_finish_guide", guideId); }

  // The choice of games.
  static void ChooseFirstGame(Game game) { Track512("choose_first_game", NameOf(game)); }
  static void ChooseNextGame(Game second, Game third) {
    Track512("choose_next_game", NameOf(second), NameOf(third));
  }
  static void OnChooseFirstDialogShow();
  static void OnChooseNextDialogShow() { Track512("s_choose_next_game"); }
  static void OnClickReselectGameBtn() { Track512("c_reselect_game"); }
  static void OnReselectGameDialogShow() { Track512("s_reselect_game"); }
  static void CancelReselectMainGame() { Track512("cancel_reselect_game"); }
  // After the choice has been counted.
  static void SubmitReselectMainGame(Game game);

  // The daily gift.
  static void OnDailyDiamondDialogShow() { Track512("s_daily_reward"); }
  static void ClickDailyDiamondOpen() { Track512("c_daily_reward"); }
  static void ClickDailyDiamondClaim() { Track512("claim_daily_reward"); }
};

}  // namespace plummet

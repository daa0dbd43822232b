/*
 * Builds and sends the analytics events of the redeem area. Track512 is the one way out: it writes
 * a readable line to the debug log, then hands the same name, keys and arguments to SdkTrack. The
 * other methods pick the name and keys, and several read the redeem presenter at the moment of the
 * call, so its state has to be up to date before they run.
 */
#include "redeem/tracking.h"

#include "redeem/guide/guide_ids.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/sdk/sdk_track.h"

namespace plummet {
namespace {

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

// Empty pairs are left out: "c_redeem" with 1 and 0 gives the parts "Statics512:c_redeem", "
// key1=1" and " key2=0".
std::string Describe(const std::string& name, const PairValue& ebk1, const PairValue& ebk2,
                     const KeyValues& expands) {
  std::vector<std::string> parts = {"Statics512:" + name};
  if (ebk1.text) parts.push_back(" key1=" + *ebk1.text);
  if (ebk2.text) parts.push_back(" key2=" + *ebk2.text);
  if (!expands.empty()) parts.push_back("arg:");
  // Extends the "arg:" part pushed just above, so a=1 and b=2 read "arg:[a=1][b=2]" within a
  // single part.
  for (const auto& [key, value] : expands)
    parts.back() += fmt::format("[{}={}]", key, value.text.value_or(""));
  return JoinValues(parts, ", ");
}

}  // namespace

void RedeemEventTrack::Track512(const std::string& eventName, const PairValue& ebk1, const PairValue& ebk2,
                                const KeyValues& expands) {
  Util::LogDebug("RedeemEventTrack", Describe(eventName, ebk1, ebk2, expands));
  SdkTrack::Track512Commit(eventName, ebk1, ebk2, expands);
}

void RedeemEventTrack::ShowRedeem() { Track512("s_redeem", Redeem().xRedeemVersion()); }

void RedeemEventTrack::EnterRedeemNewGuide() { Track512("s_new_gift", NameOf(Redeem().firstSelectGame())); }

void RedeemEventTrack::ShowGuide(int guideId) {
  Track512("yxb_show_guide", guideId);
  if (Redeem().xRedeemVersion() != 3) return;
  // The numbers interleave with those in ClickGuide: showing gidV3_3002 sends 3 and clicking it
  // sends 4. gidV3_3004 has a number for showing only, and an id not listed sends just the general
  // event above.
  switch (guideId) {
    case XRedeemGuideId::gid1001:
      return TrackGuideEventV3(1);
    case XRedeemGuideId::gidV3_3002:
      return TrackGuideEventV3(3);
    case XRedeemGuideId::gidV3_3003:
      return TrackGuideEventV3(5);
    case XRedeemGuideId::gidV3_3004:
      return TrackGuideEventV3(7);
    case XRedeemGuideId::gidV3_3005:
      return TrackGuideEventV3(8);
  }
}

void RedeemEventTrack::ClickGuide(int guideId) {
  // Tested before the version, because this step is reported the same way in all of them.
  if (guideId == XRedeemGuideId::gid2004) return ClickRedeemClose_Guide();
  if (Redeem().xRedeemVersion() != 3) {
    if (guideId == XRedeemGuideId::gid1001) ClickRedeemIcon_Guide();
    return;
  }
  switch (guideId) {
    case XRedeemGuideId::gid1001:
      return TrackGuideEventV3(2);
    case XRedeemGuideId::gidV3_3002:
      return TrackGuideEventV3(4);
    case XRedeemGuideId::gidV3_3003:
      return TrackGuideEventV3(6);
    case XRedeemGuideId::gidV3_3005:
      return TrackGuideEventV3(9);
  }
}

void RedeemEventTrack::OnChooseFirstDialogShow() {
  Track512("s_choose_first_game", Redeem().xRedeemVersion());
}

void RedeemEventTrack::SubmitReselectMainGame(Game game) {
  // The count already includes this choice, so 1 means the game was picked for the first time and
  // key2 is 2; from the second time on key2 is 1.
  const bool isNewToPlayer = Redeem().GetGameSelectTimes(game) <= 1;
  Track512("reselect_game", NameOf(game), isNewToPlayer ? 2 : 1);
}

}  // namespace plummet

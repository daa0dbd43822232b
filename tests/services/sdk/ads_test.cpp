/*
 * Checks the advertisement presenter against a simulated device. A request passes the placement's
 * kind, filters and limits before it reaches the native layer, and the outcome of a video comes
 * back one frame later. Placements are read from an asset at boot, so a test that needs its own
 * writes them first. Counts survive restarts. Device sets the outcome and the server values, and
 * TakeNativeCalls hands over the calls made so far.
 */
#include "framework/app/saves/data_manager.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "services/sdk/ads/ad_presenter.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;

class ThreadedAds : public ServicesTest {
 protected:
  static AdSdkPresenter& Ads() { return AdSdkPresenter::Instance(); }

  void BootWith(const std::string& placements) {
    WriteAsset("SdkConfigure.json", R"({"AdConfigures": [)" + placements + "]}");
    Boot();
  }

  // "x" for each request that shows, and "." for each that does not.
  static std::string Request(const SdkIdentify& point, int times) {
    std::string shows;
    for (int i = 0; i < times; ++i) shows += Ads().CheckShowFull(point) ? "x" : ".";
    return shows;
  }

  Tracked screen;
};

TEST_F(ThreadedAds, AVideoReportsItsOutcomeInTheNextFrame) {
  Boot();
  std::string story;
  const SdkIdentify point = SdkIdentify::ji_2();
  // Evaluated when a listener runs, so the story records the count at that very moment.
  const auto uses = [&] { return std::to_string(Ads().GetTotalCount(point, UsedType::AD)); };
  Ads().listener.OnRewardAdFinish(screen, [&] { story += "finish" + uses() + " "; });
  Ads().listener.OnVideoAdReward(screen,
                                 [&](const AdSdkIdInfo& rewarded) { story += rewarded.Name + ":" + uses(); });

  // On success the caller's own callback comes first, then OnRewardAdFinish while the count is
  // still 0, then OnVideoAdReward with 1. A closed video calls neither callback, a failed one only
  // the second.
  const std::pair<std::string, const char*> cases[] = {
      {"close", ""}, {"fail", "failed"}, {"reward", "reward finish0 ji_2:1"}};
  for (const auto& [outcome, expected] : cases) {
    story.clear();
    Device(R"({"ads": {"outcome": ")" + outcome + "\"}}");
    Ads().CheckShowReward(
        point, [&] { story += "reward "; }, [&] { story += "failed"; });
    EXPECT_EQ(story, "");
    Step();
    EXPECT_EQ(story, expected);
  }
  EXPECT_EQ(Preferences::GetInt("Daily_Count_ji_2"), 2) << "the two that were shown";
  EXPECT_THAT(TakeNativeCalls("AddAdListener"), SizeIs(1));
}

TEST_F(ThreadedAds, AUseIsKeptWhenAListenerSavesInTheMiddleOfItsCounting) {
  Boot();
  // The top of the range, where one more would overflow. The total must stay there.
  Ads().totalRewardAdPlayCount(INT_MAX);
  // This listener runs before the use is counted, so its save does not hold the use yet. The use
  // must still be there after the restart.
  Ads().listener.OnRewardAdFinish(screen, SDataManager::SaveAllDataTogether);
  Ads().AddForceCount(SdkIdentify::ji_2(), UsedType::AD, 1);
  QuitAndRestart();
  Boot();
  EXPECT_EQ(Ads().GetTotalCount(SdkIdentify::ji_2(), UsedType::AD), 1);
  EXPECT_EQ(Ads().totalRewardAdPlayCount(), INT_MAX);
}

TEST_F(ThreadedAds, AnOfferedVideoMakesTheseNativeCalls) {
  Boot();
  TakeNativeCalls();
  Ads().PreShow(SdkIdentify::ji_5());
  Ads().CheckShowReward(SdkIdentify::ji_5());
  EXPECT_THAT(
      TakeNativeCalls(),
      ElementsAre(R"(AdPageShow[3,"ext_key1,ji_5#"])", "LoadAd[3]", R"(AdPageClick[3,"ext_key1,ji_5#"])",
                  R"(AddAdListener[3,"plummet.sdk.AdListener"])", "HadCache[3]",
                  R"(Load2ShowRewardAd[3,"ext_key1,ji_5#","plummet.sdk.AdListener"])"));
}

TEST_F(ThreadedAds, AFullScreenClosesOnceAndAFailedOneIsNotCounted) {
  Boot();
  const SdkIdentify point = SdkIdentify::MakeFullAd("own");
  int closes = 0;
  EXPECT_TRUE(Ads().CheckShowFull(point, [&] { ++closes; }));
  Step(3);
  Device(R"({"ads": {"outcome": "fail"}})");
  // A failed one returns false and must not call the close callback, so closes stays at 1.
  EXPECT_FALSE(Ads().CheckShowFull(point, [&] { ++closes; }));
  Step(3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Ads().totalFullAdPlayCount(), 1);
  // A full screen needs a placement that exists and is of the full kind, and ji_1 is a reward.
  EXPECT_FALSE(Ads().CheckShowFull(SdkIdentify::Make("unknown")));
  EXPECT_FALSE(Ads().CheckShowFull(SdkIdentify::ji_1()));
}

TEST_F(ThreadedAds, FiltersAreAskedByKindShareRecordsAndFollowTheServer) {
  BootWith(R"({"StatictKey": "fl_1", "SdkAdConfigureType": "Full", "AdFilterConfigures": [
                {"SdkFilterConfigureType": "CountInterval", "DefaultContent": 2, "SaveKey": "both", "ControllerKey": "gap"},
                {"SdkFilterConfigureType": "FirstNoShow", "DefaultContent": 3}]},
              {"StatictKey": "fl_2", "SdkAdConfigureType": "Full", "AdFilterConfigures": [
                {"SdkFilterConfigureType": "CountInterval", "DefaultContent": 9, "SaveKey": "both"}]})");
  EXPECT_EQ(Request(SdkIdentify::fl_2(), 1), "x");
  // FirstNoShow accounts for 3 refusals and CountInterval for 2 more, so the sixth request shows.
  // After that the interval alone refuses 2, and the ninth shows.
  EXPECT_EQ(Request(SdkIdentify::fl_1(), 9), ".....x..x");
  // fl_2 names 9 but shares the record "both" with fl_1, whose 2 applies to it.
  EXPECT_EQ(Request(SdkIdentify::fl_2(), 3), "..x");
  // The key gap is named at fl_1 only, yet the server's 0 also frees fl_2 through the shared
  // record.
  Device(R"({"ab": {"ab_ad_interval": {"gap": 0}}})");
  EXPECT_EQ(Request(SdkIdentify::fl_2(), 2), "xx");
}

TEST_F(ThreadedAds, APlacementThatCannotBeReadIsPassedOverAlone) {
  // Five of these seven entries cannot be read: two have an unknown kind, one has a number as its
  // kind, one is no object and one has an unknown use. That use, GIFT, costs ji_2 its good FREE
  // limit too, while fl_1 and ji_5 among them still work.
  BootWith(R"({"StatictKey": "ji_1", "SdkAdConfigureType": "Video"},
              {"StatictKey": "fl_2", "SdkAdConfigureType": 1}, "fl_3", {"SdkAdConfigureType": "Sticker"},
              {"StatictKey": "fl_1", "SdkAdConfigureType": "Full"},
              {"StatictKey": "ji_2", "SdkAdConfigureType": "Reward", "AdCountConfigures": [
                {"UsedType": "FREE", "MaxCount": 2}, {"UsedType": "GIFT", "MaxCount": 1}]},
              {"StatictKey": "ji_5", "SdkAdConfigureType": "Reward", "AdCountConfigures": [
                {"UsedType": "BUY", "MaxCount": 4}]})");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr(R"(placement "ji_1" is passed over: unknown name Video)"),
                          HasSubstr(R"(placement "fl_2")"), HasSubstr("placement without a name"),
                          HasSubstr("without a name is passed over: unknown name Sticker"),
                          HasSubstr(R"(placement "ji_2")")));
  EXPECT_EQ(Request(SdkIdentify::fl_1(), 1), "x");
  EXPECT_EQ(Ads().GetMaxCount(SdkIdentify::ji_5(), UsedType::BUY), 4);
  for (const SdkIdentify& point : {SdkIdentify::ji_1(), SdkIdentify::fl_2(), SdkIdentify::ji_2()}) {
    EXPECT_EQ(Request(point, 1), ".") << point.Name;
    EXPECT_EQ(Ads().GetMaxCount(point, UsedType::FREE), 0) << point.Name;
  }
}

TEST_F(ThreadedAds, TheAssetHoldsThePointsThatAreLookedUpByName) {
  std::map<std::string, SdkAdConfigureType> kinds;
  for (const SdkAdConfigure& placement : SdkConfigure::Load().AdConfigures)
    kinds[placement.StatictKey] = placement.SdkAdConfigureType;
  std::map<std::string, SdkAdConfigureType> expected;
  for (const SdkIdentify& point :
       {SdkIdentify::ji_1(), SdkIdentify::ji_2(), SdkIdentify::ji_3(), SdkIdentify::ji_4(),
        SdkIdentify::ji_5(), SdkIdentify::ji_6(), SdkIdentify::ji_7(), SdkIdentify::ji_8()})
    expected[point.Name] = SdkAdConfigureType::Reward;
  for (const SdkIdentify& point : {SdkIdentify::fl_1(), SdkIdentify::fl_2(), SdkIdentify::fl_3()})
    expected[point.Name] = SdkAdConfigureType::Full;
  // Further placements are allowed, but a missing name or a wrong kind fails.
  EXPECT_THAT(kinds, testing::IsSupersetOf(expected)) << "each of these finds its entry by name";
}

TEST_F(ThreadedAds, TheTimeFilterMeasuresTheDistanceToTheLastShow) {
  Boot();
  const auto point = SdkIdentify::MakeFullAd(
      "own", std::make_shared<AdFilterTime>(AdFilterSettings{.record = "t", .threshold = 5}));
  EXPECT_EQ(Request(point, 2), "x.");
  Run(4.9);
  EXPECT_EQ(Request(point, 1), ".");
  Run(0.2);
  EXPECT_EQ(Request(point, 1), "x");
  // A stored time 10 seconds ahead, as after the clock was set back, is further away than 5 and so
  // does not block. A text that is no time does not block either.
  for (const std::string& stored : {std::to_string(Time::UnixMillis() + 10'000), std::string("soon")}) {
    Preferences::Set("AdFilter_Time__t", stored);
    EXPECT_EQ(Request(point, 1), "x") << stored;
  }
}

TEST_F(ThreadedAds, TheOpenAdvertisementStaysAwayOnTheFirstLaunch) {
  EnterMainScene();
  EXPECT_THAT(TakeNativeCalls("Load2ShowAd"), IsEmpty());
  KillAndRestart();
  EnterMainScene();
  EXPECT_THAT(TakeNativeCalls("Load2ShowAd"), ElementsAre(HasSubstr("[1,\"ext_key1,fl_0#\"")));
  EXPECT_EQ(Ads().dailyFullAdPlayCount(), 1);
}

TEST_F(ThreadedAds, OnlyFlaggedLimitsComeBackTheNextDay) {
  BootWith(R"({"StatictKey": "ji_1", "SdkAdConfigureType": "Reward", "AdCountConfigures": [
                {"UsedType": "AD", "MaxCount": 3, "NeedResetEverDay": true}, {"UsedType": "AD", "MaxCount": 9},
                {"UsedType": "FREE", "MaxCount": 1}]})");
  Run(2);
  const SdkIdentify point = SdkIdentify::ji_1();
  Ads().AddCount(point, UsedType::AD, 5);
  Ads().AddForceCount(point, UsedType::AD, 2);
  Ads().AddCount(point, UsedType::FREE, 2);
  Step(2);

  // Of the flagged 3 videos the 2 forced uses leave 1, and the next day all 3 are back. The 5
  // passed to AddCount change neither this nor the total of 2. The free limit is not flagged, so
  // it stays used up.
  for (const auto& [secondsAway, videosLeft] : {std::pair{0, 1}, {24 * 60 * 60, 3}}) {
    KillAndRestart(secondsAway);
    Boot();
    Run(2);
    EXPECT_EQ(Ads().GetValidAdCountResult(point).validAdCount, videosLeft);
    EXPECT_EQ(Ads().GetValidAdCountResult(point).validFreeCount, 0);
    EXPECT_EQ(Ads().totalAdPlayCount(), 2);
  }
}

TEST_F(ThreadedAds, TestersSkipAdvertisementsOnlyInTestMode) {
  Boot();
  Ads().Test_FREE_VIDEO = Ads().Test_FREE_FULL = true;
  Ads().CheckShowReward(SdkIdentify::ji_1());
  // Outside test mode the flags do nothing, so this is an ordinary video, which has no outcome in
  // the same frame and is not counted yet.
  EXPECT_EQ(Ads().totalAdPlayCount(), 0);

  Util::IsTestMode(true);
  TakeNativeCalls();
  Ads().CheckShowReward(SdkIdentify::ji_1());
  EXPECT_FALSE(Ads().CheckShowFull(SdkIdentify::fl_1(), [] { FAIL(); }));
  // In test mode both requests count at once without a native call. The full one still answers
  // false and leaves its close callback alone.
  EXPECT_EQ(Ads().totalAdPlayCount(), 2);
  EXPECT_THAT(TakeNativeCalls(), IsEmpty());
}

TEST_F(ThreadedAds, ABannerLoadsOnceAndObeysItsFilters) {
  Boot();
  bool isVip = true;
  BannerAd banner("strip");
  banner.AddAdFilter(std::make_shared<AdFilterVip>([&] { return isVip; }));
  TakeNativeCalls();
  // Refused by the filter, so it leaves no trace in the calls. The filter reads isVip by
  // reference, and clearing it lets the same banner load, once for the three later requests to
  // show it.
  banner.SetVisible(true);
  isVip = false;
  for (bool visible : {true, true, false, true}) banner.SetVisible(visible);
  EXPECT_THAT(TakeNativeCalls(),
              ElementsAre("HadCache[4]", R"(Load2ShowBanner[4,"ext_key1,strip#"])", "SetBannerVisible[true]",
                          "SetBannerVisible[false]", "SetBannerVisible[true]"));
}

}  // namespace
}  // namespace plummet

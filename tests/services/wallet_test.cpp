#include "platform/core/data/base64.h"
#include "platform/storage/preferences.h"
#include "platform/ui/packages.h"
#include "services/currency/currency.h"
#include "services/wallet/reward_presenter.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;
using enum RewardItemType;
using Wallet = ServicesTest;
using NationalCurrency = ServicesTest;

RewardPresenter& Purse() { return RewardPresenter::Instance(); }

TEST_F(Wallet, AnEffectIsAnnouncedBeforeTheBalanceChangesAndCannotLoseTheGain) {
  EnterMainScene();
  std::vector<int64_t> seen;
  Purse().listener.OnDiamondUpdate(Owner::App(), [&] { seen.push_back(Purse().diamondAtom()); });
  Purse().listener.OnShowFlyEffect(Owner::App(), Diamond, [&] {
    seen.push_back(Purse().diamondAtom());
    throw std::runtime_error("no icon");
  });
  Purse().Add(Diamond, 0.00005, RewardEffect::Fly);
  Purse().Add(Gold, 1, RewardEffect::Fly);
  Purse().Add(Diamond, 1.2345, RewardEffect::Fly);
  Purse().Add(Diamond, -5, RewardEffect::Fly);
  EXPECT_THAT(seen, ElementsAre(0, 12345, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre("no icon"));
}

TEST_F(Wallet, SpendsOnlyWhatIsCoveredAndSavesItsHistory) {
  EnterMainScene();
  Purse().Add(Gold, 7);
  EXPECT_FALSE(Purse().Cost(Gold, 7.0001) || Purse().Cost(Gold, 0) || Purse().Cost(Gold, -1) ||
               Purse().CostAtom(Gold, -1));
  EXPECT_FALSE(Purse().Cost(Gold, INT64_MAX));
  EXPECT_TRUE(Purse().Cost(Gold, 5, SpendWay::Redeem));
  EXPECT_TRUE(Purse().CostAtom(Gold, 5000));

  QuitAndRestart();
  Boot();
  EXPECT_EQ(FromBase64(Preferences::GetString("__Option_Reward.RewardData")),
            R"({"items":{"Gold":15000},"redeemCosts":{"Gold":50000}})");
  EXPECT_EQ(Purse().historyGoldString(), "6.5");

  StartOn(Platform::IPhone);
  Boot();
  EXPECT_EQ(Purse().goldAtom(), 0) << "the fallback bridge has saves of its own";
}

TEST_F(Wallet, TracksMilestones) {
  EnterMainScene();
  for (int diamonds : {120, 1, 168, 1}) Purse().Add(Diamond, diamonds);
  for (int gold : {4999, 1, 4999}) Purse().Add(Gold, gold);
  Purse().Add(Amazon, 400);
  EXPECT_THAT(
      TakeNativeCalls("Track"),
      ElementsAre(R"(Track[512,"get_diamond","eb_key1,120#"])", R"(Track[512,"get_diamond","eb_key1,289#"])",
                  R"(Track[512,"get_diamond","eb_key1,290#"])", R"(Track[512,"get_coin","eb_key1,5000#"])"));
}

TEST_F(Wallet, DiamondsShowMoreDecimalsNearTheGoal) {
  const std::pair<double, const char*> cases[] = {{0.5, "0"},
                                                  {1.2345, "1"},
                                                  {9001.9999, "9,001.999"},
                                                  {90000, "90,000"},
                                                  {90000.56, "90,000.5"},
                                                  {95000.567, "95,000.56"},
                                                  {99000.5678, "99,000.567"}};
  for (const auto& [diamonds, text] : cases) EXPECT_EQ(RewardPresenter::ToDiamondString(diamonds), text);
}

TEST_F(NationalCurrency, ConvertsAndCutsByCountry) {
  const std::tuple<std::string, double, const char*, const char*> cases[] = {
      {"fr", 10, "€8", "8.0000"},           {"ID", 0.12345, "Rp1728", "1,728"},
      {"BR", 0.3, "R$1.8", "1.800"},        {"CA", 0.29, "C$0.348", "0.3480"},
      {"VN", 100, "₫2300000", "2,300,000"}, {"", 0.12345, "$0.123", "0.123"},
      {"ZZ", -123.5, "$-123.5", "-123.500"}};
  for (const auto& [country, dollars, trimmed, full] : cases) {
    Start();
    Preferences::EraseAll();
    Device(R"({"getString": {"NetCountryCode": ")" + country + "\"}}");
    Boot();
    EXPECT_EQ(Currency::ToRateMoneySymbolString(dollars, true), trimmed);
    EXPECT_EQ(Currency::ToRateMoneyString(dollars, false), full);
    EXPECT_EQ(Currency::GetCountryCode(), country.empty() ? "US" : country);
  }
}

TEST_F(NationalCurrency, IsChosenOnceAndReportedToTheNativeLayer) {
  Device(R"({"getString": {"NetCountryCode": "JP"}})");
  Boot();
  Currency::GetCurrency();

  KillAndRestart();
  EnterMainScene();
  Purse().Add(Cash, 123.5);
  TakeNativeCalls();
  EXPECT_EQ(Purse().cashString(), "¥12967.5");
  EXPECT_THAT(
      TakeNativeCalls("SetKeyVal"),
      ElementsAre(
          R"(SetKeyVal["AppCurrency","{\"currenyUnit\":\"¥\",\"currencyRate\":105.0,\"decimalPoint\":3}"])"));
  Purse().StartSwitchCashStringMode(1);
  EXPECT_EQ(Purse().cashString(), "¥12.9k");
}

TEST_F(NationalCurrency, EveryOfferedPaymentAppExistsWithItsPictures) {
  for (const char* country : {"US", "AU", "BR", "ID", "JP", "MX", "PH", "RU", "TH"}) {
    for (auto name : Currency::ForCountry(country).PayApps) EXPECT_TRUE(PayApp::NameToPayApp(name)) << name;
  }
  for (const auto& [name, app] : PayApp::PayAppMap()) {
    EXPECT_TRUE(ui::Packages::Exists(app.logoUrl()) && ui::Packages::Exists(app.iconUrl())) << app.Name;
  }
}

}  // namespace
}  // namespace plummet

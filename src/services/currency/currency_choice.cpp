/*
 * Decides which country's currency is in use and remembers the country in Preferences. The first
 * GetCurrency call settles the choice, tells the Sdk and sets up the testers' button; later calls
 * return the same object. A touch of the button stores another country and runs the same steps
 * again.
 */
#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/storage/preferences.h"
#include "services/currency/currency.h"
#include "services/sdk/sdk.h"
#include "services/test_mode_button.h"

namespace plummet {
namespace {

constexpr const char* kCountryKey = "_CurrencyCountryCode";
constexpr auto kTestCountries = std::to_array<std::string_view>(
    {"AU", "BR", "CA", "DE", "GB", "ID", "IN", "JP", "MX", "MY", "PH", "RU", "TH", "US", "VN"});

// The currency in use, and the testers' button that steps through the others.
class CurrencyChoice {
 public:
  const Currency& Get() {
    if (!_mCurrency) GenCurrency(Sdk::GetNetCountryCode());
    return *_mCurrency;
  }

 private:
  static void StoreCountry(const std::string& code) {
    Preferences::Set(kCountryKey, code);
    Preferences::Save();
  }

  void GenCurrency(const std::string& networkCountry) {
    // A stored country wins over the argument, which is why SwitchCurrency stores its code before
    // it calls this.
    if (Preferences::GetString(kCountryKey).empty())
      StoreCountry(networkCountry.empty() ? "US" : networkCountry);
    const Currency& currency = _mCurrency.emplace(Currency::ForCountry(Preferences::GetString(kCountryKey)));
    Sdk::SetAppCurrency(currency.Symbol, static_cast<float>(currency.ExchangeRate), currency.KeepPointCount);
    if (Sdk::NeedLog()) Log(currency.ToString());

    button_.Create(TestModeButton::Corner::BottomLeft, [this] { SwitchCurrency(); });
    button_.SetText("货币=" + currency.CountryCode);
  }

  // The first touch chooses the current country again.
  void SwitchCurrency() {
    // From "DE", index 3, the first touch gives DE and the next GB. A country outside the list,
    // such as "FR", starts at 15, which wraps to AU.
    if (!_index) _index = std::ranges::find(kTestCountries, Get().CountryCode) - kTestCountries.begin();
    const std::string code(kTestCountries[(*_index)++ % kTestCountries.size()]);
    StoreCountry(code);
    GenCurrency(code);
  }

  std::optional<Currency> _mCurrency;
  std::optional<size_t> _index;
  TestModeButton button_;
};

}  // namespace

const Currency& Currency::GetCurrency() { return Single<CurrencyChoice>().Get(); }

}  // namespace plummet

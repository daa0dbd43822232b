/*
 * Picks a currency for a country from a fixed table and turns dollar amounts into that currency's
 * numbers and texts. ForCountry builds a Currency for its caller, while the conversions work on
 * the one that GetCurrency returns. The text forms go through ToRateMoney, so the amounts they
 * show are cut the same way.
 */
#include "services/currency/currency.h"

#include <algorithm>
#include <cmath>

#include "framework/app/util/digits.h"
#include "framework/app/util/util.h"

namespace plummet {
namespace {

// The first is also the fallback.
std::vector<Currency> Currencies() {
  using Sort = PayAppSort;
  // Each row gives Name, Symbol, Abbr, ExchangeRate, KeepPointCount, PayApps and countries, in the
  // order of the fields in Currency.
  return {
      {"美元", "$", "USD", 1, 3, Sort::SortA, {"US"}},
      {"澳元", "A$", "AUD", 1.2, 4, Sort::SortB, {"AU"}},
      {"巴西雷亚尔", "R$", "BRL", 6, 3, Sort::SortBRL, {"BR"}},
      {"加元", "C$", "CAD", 1.2, 4, Sort::SortA, {"CA"}},
      {"欧元", "€", "EUR", 0.8, 4, Sort::SortB, {"DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES",
                                                 "PT", "AT", "FI", "LT", "LV", "EE", "SK", "SI", "MT",
                                                 "CY", "SE", "PL", "HU", "RO", "BG", "HR"}},
      {"英镑", "£", "GBP", 0.8, 4, Sort::SortA, {"GB"}},
      {"印尼卢比", "Rp", "IDR", 14000, 0, Sort::SortIDR, {"ID"}},
      {"印度卢比", "Rs", "INR", 70, 2, Sort::SortA, {"IN"}},
      {"日元", "¥", "JPY", 105, 3, Sort::SortC, {"JP"}},
      {"墨西哥元", "MX$", "MXN", 20, 2, Sort::SortD, {"MX"}},
      {"马来西亚林吉特", "RM", "MYR", 4, 3, Sort::SortB, {"MY"}},
      {"菲律宾比索", "₱", "PHP", 50, 2, Sort::SortPHP, {"PH"}},
      {"俄罗斯卢布", "RUB", "RUB", 75, 3, Sort::SortE, {"RU"}},
      {"泰铢", "฿", "THB", 30, 2, Sort::SortTHB, {"TH"}},
      {"越南盾", "₫", "VND", 23000, 0, Sort::SortB, {"VN"}},
  };
}

}  // namespace

Currency Currency::ForCountry(const std::string& countryCode) {
  const std::vector<Currency> all = Currencies();
  const auto match =
      std::ranges::find_if(all, [&](const Currency& each) { return each.MathCountry(countryCode); });
  // A copy, so that the country's own code can be set on it: for "NZ", which no row lists, the
  // result is dollars with CountryCode "NZ".
  Currency currency = match == all.end() ? all.front() : *match;
  currency.SetCountryCode(countryCode);
  return currency;
}

bool Currency::MathCountry(std::string_view countryCode) const {
  return std::ranges::any_of(countries,
                             [&](auto country) { return Util::EqualsIgnoreCase(country, countryCode); });
}

std::vector<PayApp> Currency::GetPayApps() {
  std::vector<PayApp> apps;
  // The result is dereferenced directly, so each name in a PayAppSort order must be spelled
  // exactly as in the table behind NameToPayApp.
  for (std::string_view name : GetCurrency().PayApps) apps.push_back(*PayApp::NameToPayApp(name));
  return apps;
}

double Currency::ToRateMoney(double dollars) {
  const Currency& currency = GetCurrency();
  const double steps = std::pow(10, currency.KeepPointCount);
  // Cut, not rounded; but a product such as 6 × 0.3 × 1000 lands just below 1800, and must not lose a step.
  constexpr double kProductError = 1e-6;
  // At a rate of 70 with 2 decimals, 0.12345 dollars make 864.15 steps, which are cut to 864 and
  // returned as 8.64.
  return std::floor(currency.ExchangeRate * dollars * steps + kProductError) / steps;
}

std::string Currency::ToRateMoneyString(double dollars, bool trim) {
  const double amount = ToRateMoney(dollars);
  const int decimals = GetCurrency().KeepPointCount;
  return trim ? TrimmedDigits(amount, decimals) : GroupedDigits(FixedDigits(amount, decimals));
}

std::string Currency::ToRateMoneySymbolString(double dollars, bool trim) {
  return GetCurrency().ToSymbolString(ToRateMoneyString(dollars, trim));
}

std::string Currency::ToString() const {
  return fmt::format("Currency:> [{},Symbol:{},CountryCode:{},ExchangeRate:{},KeepPointCount:{}]", Name,
                     Symbol, CountryCode, ExchangeRate, KeepPointCount);
}

}  // namespace plummet

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/currency/pay_apps.h"

namespace plummet {

// A national currency. Cash is held in dollars and shown in the currency of the country that the network
// reported at the first use; that choice stays for the life of the installation.
class Currency {
 public:
  static const Currency& GetCurrency();
  // Dollars for a country that has no currency of its own here.
  static Currency ForCountry(const std::string& countryCode);

  static std::string GetSymbol() { return GetCurrency().Symbol; }
  static std::string GetCountryCode() { return GetCurrency().CountryCode; }
  static std::vector<PayApp> GetPayApps();

  // Converted and cut, not rounded, to the kept decimals.
  static double ToRateMoney(double dollars);
  static double UnRateMoney(double amount) { return amount / GetCurrency().ExchangeRate; }
  // 1234.5 when trimmed, and otherwise 1,234.500.
  static std::string ToRateMoneyString(double dollars, bool trim);
  static std::string ToRateMoneySymbolString(double dollars, bool trim);

  bool MathCountry(std::string_view countryCode) const;
  void SetCountryCode(std::string code) { CountryCode = std::move(code); }
  std::string ToSymbolString(const std::string& text) const { return Symbol + text; }
  std::string ToString() const;

  std::string Name;
  std::string Symbol;
  std::string Abbr;
  double ExchangeRate = 1;  // units for a dollar
  int KeepPointCount = 3;
  PayAppSort::Order PayApps;
  std::vector<std::string_view> countries;
  std::string CountryCode;  // the one it was chosen for
};

}  // namespace plummet

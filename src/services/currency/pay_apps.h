/*
 * Describes payment services and the orders in which currencies offer them. The orders hold only
 * names; PayApp::NameToPayApp turns a name into its entry, and the same name forms the URLs of its
 * pictures.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace plummet {

// A payment or payout service, and the form of account that it asks for.
struct PayApp {
  // Starts at 1 and appears as a number in ToString, so a value inserted in the middle changes
  // that text for the later ones.
  enum Input { TEL = 1, EMAIL, TEL_EMAIL, CARD_NUMBER, COINBASE_ACCOUNT, PIX_ACCOUNT };

  // A view, not a copy: the text it points to must outlive the PayApp.
  std::string_view Name;
  Input InputType;

  static const std::map<std::string_view, PayApp>& PayAppMap();
  // Null for an unknown name.
  static const PayApp* NameToPayApp(std::string_view name);

  static std::string GetLogoUrl(std::string_view name) { return "ui://SRedeem/logo_" + std::string(name); }
  static std::string GetIconUrl(std::string_view name) { return "ui://SRedeem/icon_" + std::string(name); }
  std::string logoUrl() const { return GetLogoUrl(Name); }
  std::string iconUrl() const { return GetIconUrl(Name); }
  // For PIX the text is "PIX,6", since the input type prints as its number.
  std::string ToString() const { return std::string(Name) + "," + std::to_string(InputType); }
};

// The orders in which the services are offered, by name.
struct PayAppSort {
  using Order = std::array<std::string_view, 10>;

  // An order needs all ten names. A shorter list would still compile, but leave empty names at its
  // end, for which NameToPayApp finds no entry.
  static constexpr Order SortA = {"PayPal",     "CashApp", "Paytm",   "Tez",    "Coinbase",
                                  "BancoInter", "Nubank",  "LinePay", "Alipay", "Sberbank"};
  static constexpr Order SortB = {"PromptPay", "PayPal", "TrueMoney", "LinePay", "AirPay",
                                  "MBBank",    "Alipay", "Paysbuy",   "MoMo",    "Messenger"};
  static constexpr Order SortC = {"PayPal",    "gopay",     "OVO",      "ATMBCA",    "XLTunai",
                                  "smartfren", "Shopeepay", "AIfamart", "TrueMoney", "Kredivo"};
  static constexpr Order SortD = {"Nubank",   "Messenger", "BancoInter", "PayPal", "LinePay",
                                  "Coinbase", "Alipay",    "Sberbank",   "Tez",    "CashApp"};
  static constexpr Order SortE = {"Sberbank", "PayPal",  "Messenger", "Alipay", "BancoInter",
                                  "Coinbase", "LinePay", "CashApp",   "Nubank", "Tez"};
  static constexpr Order SortIDR = {"OVO",     "DANA",   "PayPal",    "gopay",  "DOKUWallet",
                                    "WaliPay", "iPay88", "smartfren", "Alipay", "Coinbase"};
  static constexpr Order SortPHP = {"GRABPAY",   "GCASH",  "PayPal",  "Alipay",    "PAYMAYA",
                                    "DragonPay", "ATMBCA", "XLTunai", "smartfren", "Shopeepay"};
  static constexpr Order SortTHB = {"PayPal",  "Alipay", "TrueMoney", "Paysbuy",   "LinePay",
                                    "BluePay", "ATMBCA", "XLTunai",   "smartfren", "Shopeepay"};
  static constexpr Order SortBRL = {"Nubank",  "Boleto", "PagSeguro", "RecargaPay", "PayPal",
                                    "LinePay", "Alipay", "Coinbase",  "Tez",        "CashApp"};
};

}  // namespace plummet

/*
 * Holds the table of payment services with the kind of account each asks for, and finds an entry
 * by its name through a map built from that table.
 */
#include "services/currency/pay_apps.h"

#include "platform/core/scope.h"

namespace plummet {
namespace {

using enum PayApp::Input;

// Names are matched exactly, case included ("gopay", "GCASH"), and also end up in the picture
// URLs, so a new spelling has to be carried over to the PayAppSort orders.
constexpr PayApp kPayApps[] = {
    {"DANA", TEL},
    {"OVO", TEL},
    {"GCASH", TEL},
    {"PAYMAYA", TEL},
    {"GRABPAY", TEL},
    {"COINS", TEL},
    {"Easypaisa", TEL},
    {"Jazzcash", TEL},
    {"YooMoney", TEL},
    {"MobileCarriersBalance", TEL},
    {"PAGBANK", EMAIL},
    {"PagSeguro", EMAIL},
    {"Messenger", TEL_EMAIL},
    {"CashApp", TEL_EMAIL},
    {"Tez", TEL_EMAIL},
    {"PayPal", TEL_EMAIL},
    {"Coinbase", TEL_EMAIL},
    {"BancoInter", TEL_EMAIL},
    {"Nubank", TEL_EMAIL},
    {"LinePay", TEL_EMAIL},
    {"Alipay", TEL_EMAIL},
    {"Sberbank", TEL_EMAIL},
    {"PromptPay", TEL_EMAIL},
    {"TrueMoney", TEL_EMAIL},
    {"AirPay", TEL_EMAIL},
    {"Paysbuy", TEL_EMAIL},
    {"gopay", TEL_EMAIL},
    {"XLTunai", TEL_EMAIL},
    {"smartfren", TEL_EMAIL},
    {"Shopeepay", TEL_EMAIL},
    {"AIfamart", TEL_EMAIL},
    {"Kredivo", TEL_EMAIL},
    {"Amazon", TEL_EMAIL},
    {"BluePay", TEL_EMAIL},
    {"Boleto", TEL_EMAIL},
    {"DOKUWallet", TEL_EMAIL},
    {"DragonPay", TEL_EMAIL},
    {"iPay88", TEL_EMAIL},
    {"Paytm", TEL_EMAIL},
    {"RecargaPay", TEL_EMAIL},
    {"WaliPay", TEL_EMAIL},
    {"MBBank", CARD_NUMBER},
    {"MoMo", CARD_NUMBER},
    {"ATMBCA", CARD_NUMBER},
    {"BitCoins", COINBASE_ACCOUNT},
    {"PIX", PIX_ACCOUNT},
};

struct PayAppsByName {
  PayAppsByName() {
    // The keys view string literals, which last as long as the program. A repeated name would keep
    // its first entry.
    for (const PayApp& app : kPayApps) apps.emplace(app.Name, app);
  }

  std::map<std::string_view, PayApp> apps;
};

}  // namespace

const std::map<std::string_view, PayApp>& PayApp::PayAppMap() { return Single<PayAppsByName>().apps; }

const PayApp* PayApp::NameToPayApp(std::string_view name) {
  const auto found = PayAppMap().find(name);
  // Points into the shared map, so the caller does not own it.
  return found == PayAppMap().end() ? nullptr : &found->second;
}

}  // namespace plummet

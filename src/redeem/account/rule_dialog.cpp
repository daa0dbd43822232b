/*
 * Fills the dialog with the rules in the current language, adapted to the platform, and does so
 * again when the language changes.
 */
#include "redeem/account/rule_dialog.h"

#include "redeem/tracking.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

std::string NamingTheAppStore(std::string rules) {
  if (!Util::IsIOS()) return rules;
  for (const std::string_view other : {"Google", "google"}) {
    // Each round searches from the start; the loop ends because the replacement contains neither
    // spelling.
    for (size_t at; (at = rules.find(other)) != rules.npos;) rules.replace(at, other.size(), "Apple");
  }
  return rules;
}

}  // namespace

void XRedeemRuleDialog::OnEnter() {
  RedeemEventTrack::ShowCashOutInfo();
  UpdateText();
  LanguageMgr::Instance().listener.OnLanguageChange(this, [this] { UpdateText(); });
  CloseOn("btnClose");
  CloseOn("btnOk");
}

void XRedeemRuleDialog::UpdateText() {
  ui::Widget& rules = Child("list.title");
  // The translated text has to be in the widget first, as it is read back from there.
  LanguageMgr::SetText(rules, "RedeemRules");
  rules.SetText(NamingTheAppStore(rules.GetText()));
}

}  // namespace plummet

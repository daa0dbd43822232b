/*
 * Wires the shared buttons through names that a page may override, and builds and lights the game
 * tabs. A page adds its tabs to a row first and then passes the chosen one's place in that row to
 * LightGameTab.
 */
#include "redeem/pages/area_page.h"

#include "framework/app/tweens/tw.h"
#include "platform/ui/packages.h"
#include "redeem/account/rule_dialog.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/test_panel/test_panel.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

constexpr float kSelectedTabScale = 1.2f;

}  // namespace

void AreaPage::InitTouchListener() {
  AddButtonClick(backButton(), &AreaPage::Close);
  AddButtonClick(ruleButton(), [] { XRedeemRuleDialog::OpenDialog(); });
  XRedeemTestModeDialog::InitTest(Child("btnTest"));
}

std::optional<RedeemGameType> AreaPage::MainGame() {
  const auto games = XRedeemPresenter::Instance().GetGameList();
  if (games.empty()) return std::nullopt;
  return games.front();
}

ui::Panel& AreaPage::AddGameTab(ui::Panel& row, std::string_view url, RedeemGameType game) {
  auto& tab = row.Add(ui::Packages::Create<ui::Panel>(url));
  tab.SetIcon(RedeemInitMgr::GetGameTopIcon(game));
  tab.SetText(XRedeemPresenter::Instance().GetGameShowEntry(game).gameName);
  LanguageMgr::AddObserver(tab);
  return tab;
}

// Compares each child's place in the row with index, so an index that no child has, such as -1,
// settles them all. The chosen tab goes to 1.2 times its size over 0.2 seconds.
void AreaPage::LightGameTab(ui::Panel& row, int index) {
  for (ui::Widget* tab : row.Children()) {
    const bool isSelected = row.IndexOf(*tab) == index;
    tab->As<ui::Panel>()->GetController("tabActive").Select(isSelected ? "show" : "hide");
    tw::RunTween(*tab, tw::ScaleTo(0.2f, isSelected ? kSelectedTabScale : 1));
  }
}

}  // namespace plummet

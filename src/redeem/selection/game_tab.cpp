/*
 * Builds the column of game tabs from the presenter's list and reports the chosen game through a
 * callback. The first game is reported at once, so the caller need not wait for a tap.
 */
#include "redeem/selection/game_tab.h"

#include "framework/app/ui/ui_extend.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "services/language/language_manager.h"

namespace plummet {

void GameSelectItemV2::FillList(ui::List& list, Owner owner,
                                const std::function<void(const GameShowEntry&)>& onChosen) {
  const std::vector<GameShowEntry> games = XRedeemPresenter::Instance().GetGameShowList();
  for (const GameShowEntry& entry : games) {
    auto& tab = SUIExtend::AddChildWithURLAs<GameSelectItemV2>(list, ITEMURL);
    tab.Init(entry);
    // Entry and callback are captured by value, since the local list of games is gone when a tap
    // comes.
    tab.OnClick(owner, [=] { onChosen(entry); });
  }
  list.SetSelectedIndex(0);
  // With no games at(0) throws, so a caller needs at least one.
  onChosen(games.at(0));
}

std::optional<RedeemGameType> GameSelectItemV2::FirstChosen() {
  const std::vector<GameShowEntry> games = XRedeemPresenter::Instance().GetGameShowList();
  if (games.empty()) return std::nullopt;
  return games.front().gameType;
}

void GameSelectItemV2::Warm() {
  ui::Packages::Warm([]() -> ui::Widget& {
    auto& list = ui::Make<ui::List>();
    // FirstChosen stands guard here, as FillList cannot take an empty list of games.
    if (FirstChosen()) FillList(list, &list, [](const GameShowEntry&) {});
    return list;
  });
}

void GameSelectItemV2::Init(const GameShowEntry& entry) {
  Get("iconLabel").SetIcon(ui::Packages::Url(XRedeemHelper::redeemPkgV2, "ico_" + NameOf(entry.gameType)));
  Get("nameText").SetText(entry.gameName);
  LanguageMgr::AddObserver(this);
}

}  // namespace plummet

/*
 * Lets the player pick one main game from a list and stores it when confirmed. InitData marks a
 * renewed choice and has to run before OnEnter, which takes the layout and the starting selection
 * from it. Choose keeps the selection, the marks and the confirm button in step. Confirm stores
 * the game, then closes a renewed choice or leads a first one on to the account input.
 */
#include "redeem/selection/main_game_dialog.h"

#include "platform/ui/packages.h"
#include "platform/ui/widgets/list.h"
#include "redeem/account/first_account_dialog.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

constexpr int kGamesInARow = 3;
constexpr int kGamesInView = 6;
constexpr float kDropOfASingleRow = 250;

}  // namespace

void SelectGameDialogV3::InitData(RedeemGameType mainGame) {
  isReselect = true;
  // Any other value leaves the selection at Error, so the dialog opens with no game chosen.
  if (IsPartnerGame(mainGame)) curSelectGame = mainGame;
}

void SelectGameDialogV3::OnInit() {
  SetContentWith(XRedeemHelper::redeemPkgV3, "选择游戏页面V3", FixMode::Center);
}

void SelectGameDialogV3::OnEnter() {
  SelectPage("isReselect", isReselect ? "yes" : "no");
  for (const GameShowEntry& entry : XRedeemPresenter::Instance().GetSelectableGames()) AddGame(entry);
  // Comes after the games are added, because it marks their buttons. With Error it also greys the
  // confirm button.
  Choose(curSelectGame);

  auto& list = Child<ui::List>("list");
  // Up to three games make a single row, which is moved down by 250. Touch scrolling starts with
  // the seventh game.
  if (list.ChildCount() <= kGamesInARow) list.SetY(list.Y() + kDropOfASingleRow);
  list.scrollsByTouch = list.ChildCount() > kGamesInView;
  // The check matters because indexing the map with a missing game would insert an empty handle,
  // which is then dereferenced.
  if (gameBtns.contains(curSelectGame)) list.ScrollToShow(*gameBtns[curSelectGame]);

  if (isReselect) RedeemEventTrack::OnReselectGameDialogShow();
  RedeemEventTrack::OnChooseFirstDialogShow();
}

void SelectGameDialogV3::InitTouchListener() {
  AddButtonClick("btnConfirm", &SelectGameDialogV3::Confirm);
  AddButtonClick("btnReconfirm", &SelectGameDialogV3::Confirm);
  AddButtonClick("btnCancel", &SelectGameDialogV3::Cancel);
}

void SelectGameDialogV3::AddGame(const GameShowEntry& entry) {
  auto& button = Child<ui::List>("list").Add(
      ui::Packages::Create<ui::Panel>(XRedeemHelper::redeemPkgV3, "选择游戏按钮V3"));
  button.name = "game_" + NameOf(entry.gameType);
  button.SetText(entry.gameName);
  button.Get("iLabel").SetIcon(RedeemInitMgr::GetGameIcon(entry.gameType));
  LanguageMgr::AddObserver(button);
  button.OnClick(this, [this, game = entry.gameType] { Choose(game); });
  gameBtns[entry.gameType] = button;
}

void SelectGameDialogV3::Choose(RedeemGameType chosen) {
  curSelectGame = chosen;
  for (const auto& [game, button] : gameBtns)
    button->GetController("select").Select(game == chosen ? "yes" : "no");
  const bool canConfirm = chosen != RedeemGameType::Error;
  Child("btnConfirm").SetGrayed(!canConfirm);
  Child("btnConfirm").touchable = canConfirm;
}

void SelectGameDialogV3::Confirm() {
  const ResultCode code = XRedeemPresenter::Instance().SetFirstSelectGame(curSelectGame);
  // A refusal shows its reason and leaves the dialog as it is, so another game can be tried.
  if (code != ResultCode::Ok) return BigTips::ShowTips(code);
  RedeemEventTrack::SubmitReselectMainGame(curSelectGame);
  if (isReselect) return Close();
  AccountInputDialogV3::OpenDialog(curSelectGame);
}

void SelectGameDialogV3::Cancel() {
  if (isReselect) RedeemEventTrack::CancelReselectMainGame();
  Close();
}

void SelectGameDialogV3::OnClose() {
  // A first choice is reported at closing, confirmed or not, and is Error if no game was tapped.
  if (!isReselect) RedeemEventTrack::ChooseFirstGame(curSelectGame);
}

}  // namespace plummet

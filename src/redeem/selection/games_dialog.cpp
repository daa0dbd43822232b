/*
 * Runs a choice of games in two steps over one set of buttons. Whether the presenter already has a
 * main game decides the step, so storing that game in Submit is what moves the dialog on. Taps
 * change only the local picks, which Submit hands to the presenter. ShowNextAnim carries the
 * buttons from the first layout to the second, either after the first submit or on opening when a
 * main game is already stored.
 */
#include "redeem/selection/games_dialog.h"

#include <algorithm>

#include "framework/app/ui/ui_extend.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

using namespace tw;
using Game = RedeemGameType;

constexpr int kGamesInTwoRows = 6;
constexpr float kTwoRowHeight = 1160;
constexpr float kThreeRowHeight = 1300;

// Between the two steps the main game takes a bow, while the others gather and wait.
constexpr Vec2 kBowingPlace{395, 400};
constexpr Vec2 kGatheringPlace{397, 284};
constexpr float kBowSeconds = 0.7f;
constexpr float kNoThanksDelay = 0.3f;

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

}  // namespace

bool RedeemSelectGameDialog::isSelectFirst() { return !Redeem().HasSelectGame(); }

void RedeemSelectGameDialog::OnInit() {
  SetContentWith(XRedeemHelper::commonPkg, "选择游戏页面", FixMode::Center);
}

void RedeemSelectGameDialog::OnEnter() {
  const std::vector<GameShowEntry> games = Redeem().GetSelectableGames();
  FitBackground(static_cast<int>(games.size()));
  for (const GameShowEntry& entry : games) AddTab(entry);
  UpdateSelection();

  Child("noThanks").SetVisible(false);
  if (!isSelectFirst()) {
    // With a main game stored, the first layout stands for 0.7 seconds and then gives way to the
    // second step without a submit.
    RunTween(*this, Callback(kBowSeconds, [this] { ShowNextAnim(); }));
    ShowNoThanks(kNoThanksDelay);
  }
  RedeemEventTrack::OnChooseFirstDialogShow();
}

void RedeemSelectGameDialog::InitTouchListener() {
  AddButtonClick("btnSubmit", &RedeemSelectGameDialog::Submit);
  AddButtonClick("noThanks", &RedeemSelectGameDialog::Close);
}

void RedeemSelectGameDialog::FitBackground(int gameCount) {
  auto& tabBox = Child<ui::Panel>("tabBox");
  // The layout has a page for each number of games. Five games select "5" for the starting places
  // and "4" for the second step, where the main game stands apart.
  tabBox.GetController("startPos").Select(std::to_string(gameCount));
  tabBox.GetController("tabPos").Select(std::to_string(gameCount - 1));
  // The buttons are tied to the bottom of the background before its height changes, so that the
  // change carries them along. Six games still take the lower height, and a seventh the greater
  // one.
  for (const char* below : {"btnSubmit", "noThanks"}) Child(below).Follow(Child("bg"), ui::Relation::Bottom);
  Child("bg").SetHeight(gameCount > kGamesInTwoRows ? kThreeRowHeight : kTwoRowHeight);
}

Vec2 RedeemSelectGameDialog::PlaceOf(const std::string& marker) const {
  // The buttons are children of tabBox, so a marker's place has to be converted to the coordinates
  // of that box.
  return SUIExtend::ConvertToTargetXY(Child(marker), Child("tabBox"));
}

void RedeemSelectGameDialog::AddTab(const GameShowEntry& entry) {
  auto& button = Child<ui::Panel>("tabBox").Add(
      ui::Packages::Create<ui::Button>(XRedeemHelper::commonPkg, "选择游戏按钮"));
  // Added before the place is looked up below, so the size counts from 1 and the first button goes
  // to "tabBox.start_1".
  tabList.push_back({button, entry.gameType});
  RedeemInitMgr::ShowFramedGameIcon(button, entry.gameType);
  button.name = "game_" + NameOf(entry.gameType);
  button.SetText(entry.gameName);
  LanguageMgr::AddObserver(button);
  button.SetPosition(PlaceOf(fmt::format("tabBox.start_{}", tabList.size())));
  button.OnClick(this, [this, game = entry.gameType] { Pick(game); });
}

// Games already submitted ignore taps. In the first step, tapping the pick again clears it. In the
// second, None marks a free slot: from {2, None} a tap on 3 gives {2, 3}, and a tap on 2 then
// gives {None, 3}. With {2, 3} full, a tap on 5 shows the tip and replaces the last pick, giving
// {2, 5}.
void RedeemSelectGameDialog::Pick(Game game) {
  if (Redeem().HasSelectGame(game)) return;
  const auto none = selectGameList.end();
  if (isSelectFirst()) {
    firstSelectGame = firstSelectGame == game ? Game::None : game;
  } else if (const auto picked = std::ranges::find(selectGameList, game); picked != none) {
    *picked = Game::None;
  } else if (const auto free = std::ranges::find(selectGameList, Game::None); free != none) {
    *free = game;
  } else {
    BigTips::ShowTips(ResultCode::RedeemSelectGameTps);
    selectGameList.back() = game;
  }
  UpdateSelection();
}

void RedeemSelectGameDialog::UpdateSelection() {
  for (const auto& [button, game] : tabList) {
    const bool isPicked =
        isSelectFirst() ? game == firstSelectGame : std::ranges::count(selectGameList, game) > 0;
    button->SetSelected(isPicked || Redeem().HasSelectGame(game));
  }
  // The first step needs a pick, while the second may be submitted with none.
  const bool canSubmit = !isSelectFirst() || firstSelectGame != Game::None;
  Child("btnSubmit").SetGrayed(!canSubmit);
  Child("btnSubmit").touchable = canSubmit;
}

void RedeemSelectGameDialog::Submit() {
  if (isSelectFirst()) {
    // This ends the first step, so the redraw after it already follows the rules of the second and
    // leaves the button active.
    Redeem().SubmitSelection(firstSelectGame);
    UpdateSelection();
    ShowNextAnim();
    ShowNoThanks(kNoThanksDelay);
    RedeemEventTrack::ChooseFirstGame(firstSelectGame);
  } else {
    // A slot left free is passed on as None.
    for (const Game game : selectGameList) Redeem().SubmitSelection(game);
    Close();
  }
  Redeem().OnChooseGameChanges();
}

void RedeemSelectGameDialog::ShowNextAnim() {
  RedeemEventTrack::OnChooseNextDialogShow();
  SelectPage("tab", "optional");
  RunTween(Child("m_info"), AlphaTo(0.1f, 0));
  for (const char* dimmed : {"bg", "m_title"}) {
    RunTween(Child(dimmed), AlphaTo(0.1f, 0.3f));
    RunTween(Child(dimmed), Sequence(Delay(kBowSeconds), AlphaTo(0.1f, 1)));
  }

  int others = 0;
  for (const auto& [button, game] : tabList) {
    if (game == Redeem().firstSelectGame()) {
      button->touchable = false;
      RunTween(*button, MoveTo(0.3f, kBowingPlace));
      // This second move starts after 0.3 + 0.2 = 0.5 seconds, when the 0.3 second move to the
      // bowing place is over, so the two do not pull at the button together.
      RunTween(*button, Sequence(ScaleTo(0.3f, 1.2f), ScaleTo(0.2f, 1), MoveTo(0.3f, PlaceOf("bigIconPos"))));
      continue;
    }
    button->SetPosition(kGatheringPlace);
    RunTween(*button, AlphaTo(0.2f, 0));
    // The count skips the main game: if that is the third of four, the others go to tab_1, tab_2
    // and tab_3.
    const Vec2 place = PlaceOf(fmt::format("tabBox.tab_{}", ++others));
    // Three sequences with the same delay run side by side, so the button moves, shrinks and fades
    // in together.
    for (const TWAction& spread : {MoveTo(0.3f, place), ScaleTo(0.3f, 0.9f), AlphaTo(0.3f, 1)}) {
      RunTween(*button, Sequence(Delay(kBowSeconds), spread));
    }
  }
}

void RedeemSelectGameDialog::OnClose() {
  RedeemInitMgr::CheckXRedeemGuide();
  // Reports the two slots as they stand at closing, None for a free one, whether or not they were
  // submitted.
  RedeemEventTrack::ChooseNextGame(selectGameList.front(), selectGameList.back());
}

}  // namespace plummet

/*
 * Shows the main game with the player's account name in it, and lets the player change either. The
 * presenter holds the lasting values; UpdateUi copies them into the box, and runs at the start,
 * after a submit, when the language changes and when the game selection closes. The controller
 * "state" switches between entering a name and showing the stored one.
 */
#include "redeem/account/user_box.h"

#include "platform/ui/packages.h"
#include "platform/ui/widgets/text.h"
#include "redeem/config/avatars.h"
#include "redeem/guide/entry_button.h"
#include "redeem/needs.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/selection/avatar_dialog.h"
#include "redeem/selection/main_game_dialog.h"
#include "redeem/tracking.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

}  // namespace

void UserInfoEditBox::Init() {
  Get("btnReselectGame").OnClick(this, [this] { OnClickReselectGame(); });
  Get("headbtn").OnClick(this, HeadHundler);
  // Only the box changes its state here; the stored name stays until another is submitted.
  Get("btnReset").OnClick(this, [this] { GetController("state").Select("empty"); });
  Get("btnSubmit").OnClick(this, [this] { CheckUpdateUserName(); });
  inputText().On(ui::Event::Changed, this, [this] { UpdateSubmitBtn(); });
  inputText().On(ui::Event::FocusOut, this, [this] { OnInputFocusOut(); });
  LanguageMgr::Instance().listener.OnLanguageChange(this, [this] { UpdateUi(); });

  // The skin page shows this box even while the redeem area is closed, and then there is nothing to choose.
  Get("btnReselectGame").SetVisible(Redeem().HasGameConfig());
  RaceSwitch* race = Port<RaceSwitch>::Find();
  // Exactly one of the avatar and the game icon is visible; without a race switch it is the icon.
  const bool hasAvatar = race && race->IsPK();
  Get("headbtn").SetVisible(hasAvatar);
  Get("gameTypeIcon").SetVisible(!hasAvatar);
  RefreshHead();
  UpdateUi();
}

void UserInfoEditBox::Warm() {
  ui::Packages::Warm([]() -> ui::Widget& {
    auto& box = ui::Packages::CreateAs<UserInfoEditBox>(kUrl);
    // Sets the avatar too, so that warming covers its picture and not just the layout.
    box.RefreshHead();
    return box;
  });
}

void UserInfoEditBox::UpdateUi() {
  // Read first, as the icon and the name below go by it, and so does a later submit.
  mainGame = Redeem().firstSelectGame();
  RedeemInitMgr::ShowFramedGameIcon(Get<ui::Panel>("gameTypeIcon"), mainGame);
  // Games are named by the configuration.
  if (IsPartnerGame(mainGame) && Redeem().HasGameConfig())
    LanguageMgr::SetText(Get("gameName"), Redeem().GetGameShowEntry(mainGame).gameName);

  // As a variable, the name is shown letter for letter and never taken for a language key.
  const std::string name = Redeem().GetUserName(mainGame);
  Get<ui::Text>("userName").SetVariable("name", GetShowName(name));
  inputText().SetText(name);
  GetController("state").Select(name.empty() ? "empty" : "reset");
  UpdateSubmitBtn();
}

void UserInfoEditBox::RefreshHead() {
  Get("headbtn.icon").SetIcon(XRedeemUtlis::AvatarUrl(Redeem().GetHeadID(), Redeem().firstSelectGame()));
}

void UserInfoEditBox::HeadHundler() { SelectHeadDialogV3::OpenDialog(); }

void UserInfoEditBox::UpdateSubmitBtn() { Get("btnSubmit").SetGrayed(!IsMatch(inputText().GetText())); }

void UserInfoEditBox::CheckUpdateUserName() {
  const auto account = AccountNameFrom(inputText().GetText());
  // Refused text leaves the stored name and the state of the box as they were.
  if (!account) return BigTips::ShowTips(ResultCode::PleaseCheckTheFormat);
  Redeem().SetUserName(mainGame, *account);
  UpdateUi();
}

void UserInfoEditBox::OnInputFocusOut() {
  // An input left empty gets the stored name back, which also undoes a reset that was not followed
  // by a new name.
  if (IsOnStage() && inputText().GetText().empty()) UpdateUi();
}

void UserInfoEditBox::OnClickReselectGame() {
  RedeemEventTrack::OnClickReselectGameBtn();
  // The game may be another once the dialog closes, and the name belongs to the game, so both are
  // read anew.
  SelectGameDialogV3::OpenDialog(mainGame).onClose.Connect(this, [this] { UpdateUi(); });
}

}  // namespace plummet

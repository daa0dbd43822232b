/*
 * Asks for the account in the game given to InitData, which has to come before OnEnter reads it
 * for the banner. The text goes through the same check on each change, to gray the button, and
 * again in Submit. All the buttons end in Close, and OnClose decides by the back flag whether the
 * choice of the game ends too.
 */
#include "redeem/account/first_account_dialog.h"

#include "platform/ui/packages.h"
#include "redeem/account/account_name.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/main_game_dialog.h"
#include "redeem/tracking.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {

void AccountInputDialogV3::OnInit() {
  SetContentWith(XRedeemHelper::redeemPkgV3, "账号输入页面V3", FixMode::Center);
}

void AccountInputDialogV3::OnEnter() {
  if (IsPartnerGame(curSelectGame)) {
    ui::Widget& banner = Child("banner.iLabel");
    banner.SetIcon(ui::Packages::Url(XRedeemHelper::redeemPkgV3, "banner_" + NameOf(curSelectGame)));
    LanguageMgr::SetText(banner, XRedeemPresenter::Instance().GetGameShowEntry(curSelectGame).gameName);
  }
  UpdateSubmitBtn();
  RedeemEventTrack::Track512("s_login_page");
}

void AccountInputDialogV3::InitTouchListener() {
  inputText().On(ui::Event::Changed, this, [this] { UpdateSubmitBtn(); });
  AddButtonClick("btnSubmit", &AccountInputDialogV3::Submit);
  AddButtonClick("btnSubmitLater", [this] {
    RedeemEventTrack::Track512("c_sumbit_late");
    Close();
  });
  AddButtonClick("btnBack", [this] {
    // Set before Close, as OnClose reads it.
    isClickBack = true;
    RedeemEventTrack::Track512("c_back_game_choose");
    Close();
  });
}

void AccountInputDialogV3::UpdateSubmitBtn() {
  Child("btnSubmit").SetGrayed(!AccountNameFrom(inputText().GetText()));
}

void AccountInputDialogV3::Submit() {
  const auto account = AccountNameFrom(inputText().GetText());
  if (!account) return BigTips::ShowTips(ResultCode::PleaseCheckTheFormat);
  RedeemEventTrack::Track512("c_sumbit_game_id");
  // Stored before Close, so that the guide check in OnClose comes after the name is known.
  XRedeemPresenter::Instance().SetUserName(curSelectGame, *account);
  Close();
}

void AccountInputDialogV3::OnClose() {
  // Going back leaves the game selection open for another choice; submitting or postponing closes
  // it as well.
  if (isClickBack) return;
  SDialogManager::CloseDialog<SelectGameDialogV3>();
  RedeemInitMgr::CheckXRedeemGuide();
}

}  // namespace plummet

/*
 * Takes an account name and turns it into an order. Typing and changes of focus go through
 * CheckInputVal, which paints the box and also returns the checked name, so Submit gets both from
 * one call. The game, the kind of order and the id were set by InitData, and the kind picks the
 * presenter that places the order.
 */
#include "redeem/account/input_dialog.h"

#include "redeem/account/account_name.h"
#include "redeem/account/success_dialog.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

constexpr bool kFocused = true;
constexpr bool kBlurred = false;

}  // namespace

void XRedeemInputDialog::OnEnter() {
  if (const std::string saved = XRedeemPresenter::Instance().mainGameUserName(); !saved.empty()) {
    input().SetText(saved);
    // Only the prompt is shortened; the text keeps the full name, since Submit orders with the
    // text.
    input().SetPrompt(ShortAccountName(saved));
  }
  ShowGame();
  CheckInputVal(kBlurred);
}

void XRedeemInputDialog::InitTouchListener() {
  input().On(ui::Event::FocusIn, this, [this] {
    input().SetPrompt("");
    CheckInputVal(kFocused);
  });
  input().On(ui::Event::Changed, this, [this] { CheckInputVal(kFocused); });
  input().On(ui::Event::FocusOut, this, [this] { CheckInputVal(kBlurred); });
  input().On(ui::Event::Submit, this, [this] { Submit(); });
  OnOptionalButton("btnOk", [this] { Submit(); });
  CloseOn("btnClose");
}

std::optional<std::string> XRedeemInputDialog::CheckInputVal(bool isFocusIn) {
  // The input also loses the focus when the dialog is disposed.
  if (!isOpen()) return std::nullopt;
  auto& box = Child<ui::Panel>("inputBox");
  // Without the focus, the color tells only whether there is text: a name of two letters is white
  // too, though it gives no account.
  const char* atRest = input().GetText().empty() ? "gray" : "white";
  box.GetController("color").Select(isFocusIn ? "pink" : atRest);
  box.GetController("status").Select(isFocusIn ? "focus" : "blur");
  return AccountNameFrom(input().GetText());
}

void XRedeemInputDialog::Submit() {
  // The keyboard still reaches a dialog that is fading out, and must not order a second time.
  if (!isOpen()) return;
  const auto account = CheckInputVal(kBlurred);
  const ResultCode code = account ? PlaceOrder(*account) : ResultCode::PleaseCheckTheFormat;
  // A failure leaves the dialog open with its text, so the player can correct it and submit again.
  if (code != ResultCode::Ok) return BigTips::ShowTips(code);
  Close();
  XRedeemSuccessDialog::OpenDialog(gameType, outType, redeemId);
}

ResultCode XRedeemInputDialog::PlaceOrder(const std::string& account) {
  if (outType == GameOutType::Skin)
    return SkinChipPresenter::Instance().RedeemSkin(gameType, redeemId, account);
  return XRedeemPresenter::Instance().DoRedeem(redeemId, gameType, account);
}

}  // namespace plummet

/*
 * Wires up the consent dialog: its two answers run callbacks set by whoever opened it, the close
 * button runs neither, and links go to ClickText.
 */
#include "services/loading/privacy_dialog.h"

#include "services/sdk/sdk.h"

namespace plummet {

void ClickText(ui::EventInfo& link) {
  if (link.link == "PP") Sdk::Jump2PrivacyCenter();
  if (link.link == "TT") Sdk::Jump2TermsUse();
}

void LoadingPrivacyDialog::OnInit() { SetContentWith("loading", "确认界面", FixMode::Center); }

void LoadingPrivacyDialog::InitTouchListener() {
  AddButtonClick("bg.btnClose", [this] { Close(); });
  AddButtonClick("m_btnNo", [this] { Answer(onCancelEnter); });
  AddButtonClick("m_btnYes", [this] { Answer(onConfirmEnter); });
  Child("content").On(ui::Event::Link, this, ClickText);
}

void LoadingPrivacyDialog::Answer(const std::function<void()>& callback) {
  // Runs before the dialog closes; an unset callback is skipped.
  if (callback) callback();
  Close();
}

}  // namespace plummet

#include "redeem/chips/skin_button.h"

#include <algorithm>

#include "platform/ui/packages.h"
#include "platform/ui/widgets/loader.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/chips/guide_dialog.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

constexpr size_t kRolesShown = 3;

}  // namespace

void SkinChipInitMgr::InitSkinChip(ui::Widget& btn, ui::Widget& endNode) {
  SkinChipInitMgr& self = Single<SkinChipInitMgr>();
  self.button_ = btn;
  self.endNode_ = endNode;
  btn.OnClick(self, OnClick);

  const auto redraw = [&self] { self.Redraw(); };
  CoreDataPresenter::Instance().listener.OnAbUpdate(self, redraw);
  XRedeemPresenter::Instance().listener.OnChooseGameChanges(self, redraw);
  XRedeemPresenter::Instance().listener.OnMainGameChanged(self, redraw);
  redraw();
}

void SkinChipInitMgr::Shut() {
  SkinChipInitMgr& self = Single<SkinChipInitMgr>();
  SPlayer::RemoveAllListener(self);
  if (self.button_) self.button_->SetVisible(false);
}

void SkinChipInitMgr::OnClick() {
  const auto* guide = SDialogManager::GetDialog<RedeemGuideDialog>();
  if (guide && guide->guideId() == XRedeemGuideId::gid1001) return;
  if (!XRedeemHelper::isSkinChipOffered()) return;
  XRedeemHelper::configAdapter().Track_ClickSkinChip();
  XRedeemHelper::OpenOrShut(XRedeemHelper::OpenSkinDialog);
}

void SkinChipInitMgr::CheckSkinChipGuide() {
  const bool isDue = XRedeemHelper::PageVersion() != 3 && SkinChipPresenter::Instance().guideId() == 0;
  if (isDue && !SDialogManager::hasAnyDialog()) SkinChipGuideDialog::OpenDialog();
}

void SkinChipInitMgr::Redraw() const {
  if (!button_) return;
  button_->SetVisible(XRedeemHelper::isSkinChipOffered());
  const auto* face = button_->As<ui::Panel>();
  const auto games = XRedeemPresenter::Instance().GetGameList();
  if (!face || games.empty()) return;
  for (size_t i = 0; i < kRolesShown; ++i) {
    const std::string picture = "img_PF_" + NameOf(games[std::min(i, games.size() - 1)]);
    if (auto* role = face->Find<ui::Loader>(fmt::format("role_{}", i)))
      role->SetIcon(ui::Packages::Url(XRedeemHelper::commonPkg, picture));
  }
}

}  // namespace plummet

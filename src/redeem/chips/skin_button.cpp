#include "redeem/chips/skin_button.h"

#include <algorithm>

#include "platform/ui/packages.h"
#include "platform/ui/widgets/loader.h"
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

  const auto redraw = [&self] { self.Redraw(); };
  CoreDataPresenter::Instance().listener.OnAbUpdate(self, redraw);
  XRedeemPresenter::Instance().listener.OnChooseGameChanges(self, redraw);
  XRedeemPresenter::Instance().listener.OnMainGameChanged(self, redraw);
  redraw();
}

void SkinChipInitMgr::Redraw() const {
  if (!button_) return;
  button_->SetVisible(CoreDataPresenter::GameAbData().openMoney());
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

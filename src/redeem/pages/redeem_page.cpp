#include "redeem/pages/redeem_page.h"

#include "framework/app/root/player.h"
#include "framework/app/tweens/tw.h"
#include "redeem/config/ab_values.h"
#include "redeem/config/amounts.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/pages/redeem_item.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {
namespace {

constexpr int kLastIndexWithTasks = 3;

}  // namespace

void RedeemPage::OnExit() { RedeemEventTrack::ClickRedeemClose(); }

void RedeemPage::InitTopRewardUi() {
  XRedeemConfigAdapterBase& adapter = XRedeemHelper::configAdapter();
  Child("goldLabel").SetIcon(adapter.GetRewardTypeIcon(GameOutType::Gold));
  Child("diamondLabel").SetIcon(adapter.GetRewardTypeIcon(GameOutType::Diamond));

  auto& events = XRedeemPresenter::Instance().listener;
  events.OnRewardValueUpdate(this, [this] { UpdateTopRewardUi(); });
  events.OnCashOutOk(this, [this] { UpdateTopRewardUi(); });
  RedeemPage::UpdateTopRewardUi();
}

void RedeemPage::UpdateTopRewardUi() {
  Child("goldLabel").SetText(XRedeemRewardUtil::goldStr());
  Child("diamondLabel").SetText(XRedeemRewardUtil::diamondStr());
}

std::vector<RedeemShowEntry> RedeemPage::ShownEntries() {
  std::vector<RedeemShowEntry> entries = XRedeemPresenter::Instance().GetRedeemShowList();
  if (XRedeemAbUtil::openTaskRedeem())
    std::erase_if(entries, [](const auto& entry) { return entry.index > kLastIndexWithTasks; });
  return entries;
}

void RedeemPage::WarmItems(ItemMaker newItem, FirstGame firstGame) {
  // Without a section there are no items to show.
  const auto entries = [] {
    return XRedeemPresenter::Instance().HasGameConfig() ? ShownEntries() : std::vector<RedeemShowEntry>{};
  };
  for (size_t index = 0; index < entries().size(); ++index) {
    ui::Packages::Warm([entries, index, newItem, firstGame]() -> ui::Widget& {
      auto& list = ui::Make<ui::Panel>();
      const std::optional<RedeemGameType> game = firstGame();
      const auto shown = entries();
      if (game && index < shown.size()) list.Add(newItem(*game)).Init(*game, shown[index]);
      return list;
    });
  }
}

int RedeemPage::PendingGuideStep() {
  const int reached = XRedeemPresenter::Instance().guideId();
  if (reached == 0) return XRedeemGuideId::gid2001;
  return reached > 0 && reached < XRedeemGuideId::gid2004 ? reached : 0;
}

void RedeemPage::StartGuide(int step, std::string_view marker) {
  if (step == 0) return;
  Child(marker).SetVisible(true);
  RedeemGuideDialog::OpenDialog(step);
  // Should the guide end early, the first item must be free again; the daily gift may yet bring it back.
  SPlayer::listener().OnUpdate(
      this, [marker = Handle(Child(marker))] { marker->SetVisible(RedeemGuideDialog::isShowing()); });
  tw::RunTween(*this, tw::Callback(RedeemGuideDialog::kSettleSeconds, [this] { AllowLeaving(isOpen()); }));
}

void RedeemPage::AllowLeaving(bool allowed) {
  Child("btnBack").touchable = Child(ruleButton()).touchable = allowed;
}

}  // namespace plummet

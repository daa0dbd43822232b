/*
 * Fills the page in a fixed order: the tabs, the choice of the main game, the items, and then the
 * balances. selectedRedeemGameId drives both the list that is shown and the tab that stands out.
 * Items come from XRedeemObjPool and go back to it in OnExit.
 */
#include "redeem/pages/page_v1.h"

#include "framework/app/tweens/tw.h"
#include "redeem/guide/guide_dialog.h"
#include "redeem/pages/object_pool.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/tracking.h"

namespace plummet {
namespace {

constexpr float kTabPitch = 358;
constexpr float kSwellInTheMiddle = 0.3f;

std::string ItemUrl(RedeemGameType game) { return XRedeemItem::UI_URL + NameOf(game); }

}  // namespace

void XRedeemDialog::Preload() {
  WarmItems(
      [](RedeemGameType game) -> RedeemItem& { return ui::Packages::CreateAs<XRedeemItem>(ItemUrl(game)); },
      []() -> std::optional<RedeemGameType> {
        const auto games = XRedeemPresenter::Instance().GetGameShowList();
        if (games.size() <= XRedeemData::kMainGame) return std::nullopt;
        return games[XRedeemData::kMainGame].gameType;
      });
}

void XRedeemDialog::OnInit() { SetContentWith(XRedeemHelper::redeemPkgV1, "兑换首页V1", FixMode::Full); }

void XRedeemDialog::OnEnter() {
  topList().On(ui::Event::Scroll, this, [this] { DoSpecialEffect(); });
  InitGameList();
  SetTopItemGameId(topItemList.at(XRedeemData::kMainGame).game);
  DoSpecialEffect();
  InitRedeemList();
  InitTopRewardUi();

  if (PendingGuideStep() == 0) return;
  // Leaving is barred at once, while the guide itself waits kSettleSeconds; the page may have
  // closed by then, hence the test of isOpen.
  AllowLeaving(false);
  tw::RunTween(*this, tw::Callback(RedeemGuideDialog::kSettleSeconds, [this] {
    if (isOpen()) CheckRedeemGuide();
  }));
}

void XRedeemDialog::InitGameList() {
  for (const GameShowEntry& entry : XRedeemPresenter::Instance().GetGameShowList()) {
    const RedeemGameType game = entry.gameType;
    ui::Packages::Register<XRedeemItem>(ItemUrl(game));
    ui::Panel& tab = AddGameTab(topList(), "ui://XRedeemV1/兑换厂家-item", game);
    tab.OnClick(this, [this, game] { SetTopItemGameId(game); });
    topItemList.push_back({game, tab});
  }
}

void XRedeemDialog::InitRedeemList() {
  // Makes one item for each pair of entry and tab, so 5 entries and 3 tabs give 15 items.
  // InitGameList must have run, as it registers XRedeemItem for these URLs and fills topItemList.
  for (const RedeemShowEntry& entry : ShownEntries()) {
    for (const TopItem& tab : topItemList) {
      const Handle item = dynamic_cast<XRedeemItem*>(XRedeemObjPool::instance().GetObject(ItemUrl(tab.game)));
      Child<ui::Panel>("listBox-" + NameOf(tab.game) + ".list").Add(*item).Init(tab.game, entry);
      itemList.push_back(item);
    }
  }
}

void XRedeemDialog::UpdateTopRewardUi() {
  RedeemPage::UpdateTopRewardUi();
  UpdateAllItem();
}

void XRedeemDialog::UpdateAllItem() {
  for (const auto& item : itemList) item->UpdateAllData();
}

void XRedeemDialog::SetTopItemGameId(RedeemGameType game) {
  selectedRedeemGameId = game;
  SelectPage("tabGame", NameOf(game));
  UpdateTopListItem();
}

void XRedeemDialog::UpdateTopListItem() {
  for (const auto& [game, tab] : topItemList) {
    if (game != selectedRedeemGameId) continue;
    const int index = topList().IndexOf(*tab);
    LightGameTab(topList(), index);
    // Scrolls to the tab before the chosen one, to bring the chosen one towards the middle: index
    // 2 gives 358, while 0 and 1 both give 0.
    topList().ScrollTo({std::max(0, index - 1) * kTabPitch, 0}, true);
  }
}

void XRedeemDialog::DoSpecialEffect() {
  const float middle = topList().ScrollPosition().x + topList().Width() / 2;
  for (const auto& [game, tab] : topItemList) {
    // Falls from 1 in the middle of the view to 0 at one tab width away. Half a width off gives
    // 0.5, and so a scale of 1.15 for the chosen tab.
    const float nearness = std::max(0.0f, 1 - std::abs(middle - tab->Box().Center().x) / tab->Width());
    tab->SetScale(game == selectedRedeemGameId ? 1 + kSwellInTheMiddle * nearness : 1);
  }
}

void XRedeemDialog::OnClose() { RedeemEventTrack::ClickRedeemClose(); }

void XRedeemDialog::OnExit() {
  // The list is emptied first, so UpdateAllItem cannot reach an item that is already back in the
  // pool.
  for (const auto& item : std::exchange(itemList, {})) XRedeemObjPool::instance().ReturnObject(item);
}

}  // namespace plummet

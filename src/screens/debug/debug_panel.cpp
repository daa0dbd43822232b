/*
 * Fills the testers' panel with rows and binds each to a presenter. OnEnter adds the groups in the
 * order in which they are listed, and the row kinds take care of reading the inputs, so the
 * actions here receive finite numbers. The actions work on the live presenters and the real
 * balance, and their effects outlast the panel.
 */
#include "screens/debug/debug_panel.h"

#include "game/game_manager.h"
#include "screens/race/race_presenter.h"
#include "screens/race/race_views.h"
#include "screens/wheel/wheel_presenter.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

RewardPresenter& Wallet() { return RewardPresenter::Instance(); }

// Makes the action of a row: it adds the typed amount in units, then shows the new balance,
// converted from atoms back to units.
TestView::ComDeleget Give(RewardItemType type) {
  return [type](double amount, ui::Widget& result) {
    Wallet().Add(type, amount);
    // Not GetCountD, whose product can end in a tail of stray digits.
    result.SetText(ValueText(static_cast<double>(Wallet().GetAtomCount(type)) / kAtomsPerUnit));
  };
}

std::function<void()> SpendAll(RewardItemType type) {
  // The balance is read on the press, not when the row is built, so amounts added in the meantime
  // are spent as well.
  return [type] { Wallet().CostAtom(type, Wallet().GetAtomCount(type)); };
}

void Flip(bool& flag) { flag = !flag; }

}  // namespace

void TestView::OnInit() { SetContentWith("TestView", kName, FixMode::Center); }

void TestView::OnEnter() {
  AddButtonClick("_CloseBtn", [this] { Close(); });
  AddAdvertisementRows();
  AddWalletRows();
  AddJumpRow("跳到第n关");
  AddActivityRows();
  AddTestBtn("游戏币开关", [] {});
}

void TestView::AddAdvertisementRows() {
  AddLineCom("----------------------------广告模块----------------------------");
  AddTestBtn("广告-Video", [] { Flip(AdSdkPresenter::Instance().Test_FREE_VIDEO); });
  AddTestBtn("广告-Full", [] { Flip(AdSdkPresenter::Instance().Test_FREE_FULL); });
}

void TestView::AddWalletRows() {
  AddLineCom("----------------------------游戏币模块----------------------------");
  AddTestCom("增加钻石", Give(RewardItemType::Diamond));
  AddTestCom("增加金币", Give(RewardItemType::Gold));
  AddTestCom("增加复活券", Give(RewardItemType::Amazon));
  AddTestBtn("清除金币", SpendAll(RewardItemType::Gold));
  AddTestBtn("清除钻石", SpendAll(RewardItemType::Diamond));
  AddTestBtn("清除复活券", SpendAll(RewardItemType::Amazon));
}

void TestView::AddActivityRows() {
  AddTestBtn("大转盘level++", [] { SpinActivityPrecenter::Instance().AddTurnTask(); });
  AddTestBtn("大转盘次数++", [] { SpinActivityPrecenter::Instance().AddTurnCount(); });
  // The race gets the level through `beforeJump`, ahead of the game's own jump.
  AddJumpRow("限时pk活动跳关", [](int level) { TimeLimitPrecenter::Instance().JumpLevel(level); });
  AddTestBtn("打开限时pk活动", [this] {
    OpenRaceView<TimeLimitView>();
    Close();
  });
  AddTestBtn("打开限时pk活动结束界面", [this] {
    OpenRaceView<TimeLimitFinshView>();
    Close();
  });
}

void TestView::AddJumpRow(const std::string& title, std::function<void(int)> beforeJump) {
  AddTestCom(title, [this, beforeJump](double number, ui::Widget&) {
    // Checked while still a double, since converting a number too large for int is undefined. Both
    // ends are allowed, and a refused number leaves the panel open. NaN would pass these
    // comparisons, but the row has already dropped it.
    if (number < 1 || number > GameData::kHighestLevel) return;
    // Cuts the fraction: 7.9 jumps to level 7, while 0.9 was refused above.
    const int level = static_cast<int>(number);
    // An empty function, the default, means that nobody else needs telling.
    if (beforeJump) beforeJump(level);
    GameMgr::Get().JumpToLevel(level);
    Close();
  });
}

}  // namespace plummet

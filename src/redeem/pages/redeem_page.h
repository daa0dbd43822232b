#pragma once

#include "framework/app/ui/ui_extend.h"
#include "redeem/pages/area_page.h"
#include "redeem/presenter/show_entries.h"

namespace plummet {

class RedeemItem;

// What the three versions of the redeem page share: the balances at the top, the choice of items, and the
// start of the guide.
class RedeemPage : public AreaPage {
 public:
  using ItemMaker = RedeemItem& (*)(RedeemGameType game);

 protected:
  // Has the items that a page fills in for the game that it shows first warmed, one in each of the warmer's
  // steps, since their pictures and texts are known only then. `newItem` makes one without a parent.
  static void WarmItems(ItemMaker newItem, FirstGame firstGame);

  void OnExit() override;

  void InitTopRewardUi();
  virtual void UpdateTopRewardUi();

  // A page that shows tasks keeps to the first three items.
  static std::vector<RedeemShowEntry> ShownEntries();
  template <class Item>
  void ShowItems(std::string_view listName, RedeemGameType game) {
    auto& list = Child<ui::Panel>(listName);
    list.DisposeChildren();
    for (const auto& entry : ShownEntries()) {
      Item& item = SUIExtend::AddChildWithURLAs<Item>(list, Item::ITEMURL);
      item.Init(game, entry);
      item.FollowBalances();
    }
  }

  // For versions 1 and 2: the step at which their guide goes on, or 0, and its start.
  static int PendingGuideStep();
  virtual void CheckRedeemGuide() { StartGuide(PendingGuideStep(), "guide2"); }
  // Step 0 opens nothing. The marker lies over the first item, and takes the guide's tap in its place.
  void StartGuide(int step, std::string_view marker);
  void AllowLeaving(bool allowed);
};

}  // namespace plummet

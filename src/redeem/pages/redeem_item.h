#pragma once

#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/text.h"
#include "redeem/presenter/show_entries.h"

namespace plummet {

// One offer on a redeem page. Every page version draws it in its own way; a tap leads on to the account
// input, or tells why it cannot.
class RedeemItem : public ui::Label {
 public:
  void Init(RedeemGameType gameType, const RedeemShowEntry& entry);
  // Reads the entry afresh, and shows it.
  void UpdateAllData();
  // Does so from now on whenever gold or diamonds change or an order is made.
  void FollowBalances();
  void UpdateUi();
  void DoRedeem();

 protected:
  // The part that takes the tap.
  virtual ui::Widget& RedeemButton() { return Get("btnRedeem"); }
  virtual void Draw() = 0;

  void ShowCoins();
  void ShowReward(ui::Widget& text) const;
  void ShowProgress(ui::ProgressBar& bar, ui::Text& title) const;
  // Gives the label the page and the icon of what the offer costs.
  void ShowCostType(ui::Label& label) const;
  bool IsTask() const { return redeemEntry.outType == GameOutType::Task; }

  void OnBuilt() override;
  void InitTouchEvents();

  RedeemGameType gameType{};
  RedeemShowEntry redeemEntry;
};

// Version 1: a strip with a progress bar, and a layout for each game. These are pooled, so it is their
// page that keeps them up to date.
class XRedeemItem : public RedeemItem {
 public:
  static constexpr const char* UI_URL = "ui://XRedeemV1/兑换-item-diamond-";

 private:
  void OnBuilt() override;
  void Draw() override;

  float iconWidth = 80;
};

// Version 2: a card with its price.
class XRedeemItemV2 : public RedeemItem {
 public:
  static constexpr const char* ITEMURL = "ui://XRedeemV2/兑换item";

 private:
  void Draw() override;
};

// Version 3: a card that says what to do, and is its own button.
class XRedeemItemV3 : public RedeemItem {
 public:
  static constexpr const char* ITEMURL = "ui://XRedeemV3/兑换itemV3";

 private:
  ui::Widget& RedeemButton() override { return *this; }
  void Draw() override;
  void UpdateDescText();
};

}  // namespace plummet

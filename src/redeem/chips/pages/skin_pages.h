#pragma once

#include "redeem/chips/chip_presenter.h"
#include "redeem/pages/area_page.h"

namespace plummet {

class SkinItem;

// What the three versions of the skin page share: a list of one game's roles.
class SkinPage : public AreaPage {
 public:
  using ItemMaker = SkinItem& (*)();

 protected:
  // Has the items of the list that a page shows first warmed as it fills them, one in each of the warmer's
  // steps, since their pictures and texts are known only then. `newItem` makes one without a parent.
  static void WarmRoles(ItemMaker newItem, FirstGame firstGame);
  // Replaces what the list holds.
  void ShowRoles(std::string_view listName, RedeemGameType game);
  // Without a parent.
  virtual SkinItem& NewItem() const = 0;
};

// Version 1: three games as tabs, the main one in the middle, each with a banner and a list of its own.
class SkinChipDialog : public SDialogX<SkinChipDialog, SkinPage> {
 public:
  static constexpr std::string_view kName = "SkinChipDialog";

  // Has items made ahead, so that the first opening need not build them all at once, and the main game's
  // warmed as the page fills them.
  static void Preload();

 private:
  void OnInit() override;
  void OnEnter() override;
  void OnExit() override;
  const char* backButton() const override { return "btnClose"; }
  const char* ruleButton() const override { return "btnInfo"; }
  SkinItem& NewItem() const override;
  void SelectTab(int index);

  SkinChipPresenter::Games games_;
};

// Version 2: every game on offer in a column, the roles of one, and the broadcast line.
class SkinChipDialogV2 : public SDialogX<SkinChipDialogV2, SkinPage> {
 public:
  static constexpr std::string_view kName = "SkinChipDialogV2";

  // Has the first game's items warmed as the page fills them.
  static void Preload();

 private:
  void OnInit() override;
  void OnEnter() override;
  SkinItem& NewItem() const override;
};

// Version 3: the main game's roles alone, under the player's account in it.
class SkinChipDialogV3 : public SDialogX<SkinChipDialogV3, SkinPage> {
 public:
  static constexpr std::string_view kName = "SkinChipDialogV3";

  // Has the items of the main game's list warmed as the page fills them, since their pictures and texts
  // are known only then.
  static void Preload();

 private:
  void OnInit() override;
  void OnEnter() override;
  SkinItem& NewItem() const override;
  void ShowMainGame();

  RedeemGameType mainGame{};
};

}  // namespace plummet

#pragma once

#include "redeem/test_panel/line_panel.h"
#include "redeem/types.h"

namespace plummet {

// The testers' panel of the redeem area: page versions, numeric versions, balances, chips and the games on
// offer. Outside test mode it stays empty.
class XRedeemTestModeDialog : public SDialogX<XRedeemTestModeDialog, TestLinePanel> {
 public:
  static constexpr std::string_view kName = "XRedeemTestModeDialog";

  // A tester has put the test buttons away for the rest of the run.
  static bool HideTestBtn();
  // Makes a page's button open the panel, or hides it.
  static void InitTest(ui::Widget& btnTest);

 private:
  void OnEnter() override;

  void AddPageVersions();
  void AddNumericVersions();
  void AddBalance(GameOutType type, const std::string& name);
  void AddRedeemTools();
  void AddChipTools();
  void AddGameLists();
  // Wipes the saves and quits; the next start plays with that configuration.
  static void SetNumVersionAndRestartApp(int version);
};

}  // namespace plummet

#pragma once

#include <functional>

#include "framework/app/dialogs/dialog_manager.h"

namespace plummet {

// A record for the panel, which has nothing to keep.
struct TestData {};

// The testers' list of commands: skipping advertisements, filling the wallet, jumping to a level, and driving
// the wheel and the race.
class TestView : public SDialogX<TestView> {
 public:
  static constexpr std::string_view kName = "TestView";

  using ComDeleget = std::function<void(double number, ui::Widget& result)>;
  using TComDeleget = std::function<void(int64_t first, int64_t second, ui::Widget& result)>;

  // The kinds of row. One with inputs does nothing until they all hold finite numbers.
  void AddLineCom(const std::string& title);
  void AddTestBtn(const std::string& title, std::function<void()> action);
  void AddTestCom(const std::string& title, ComDeleget action);
  void AddTestTCom(const std::string& title, TComDeleget action);
  void AddTestMCom() {}

 private:
  void OnInit() override;
  void OnEnter() override;

  ui::Panel& AddRow(std::string_view url, const std::string& title);
  void AddAdvertisementRows();
  void AddWalletRows();
  void AddActivityRows();
  // `beforeJump` is told the level first.
  void AddJumpRow(const std::string& title, std::function<void(int)> beforeJump = {});
};

}  // namespace plummet

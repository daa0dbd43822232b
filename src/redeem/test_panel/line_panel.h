#pragma once

#include <vector>

#include "framework/app/dialogs/dialog_manager.h"
#include "platform/ui/widgets/input.h"

namespace plummet {

// A list of live figures, buttons and inputs for testers, put together in code.
class TestLinePanel : public SDialog {
 public:
  using Line = std::function<std::string()>;

  // Rewritten every frame. One with a key can be given a second line.
  void AddLine(Line value, const std::string& key = "");
  void AddLine(const std::string& title);
  void ShowOtherInfo(const std::string& key, Line other);
  void AddTestBtn(const std::string& title, std::function<void()> callback, bool autoClose = false);
  ui::Input& AddTestInput(const std::string& title);
  // It starts off.
  void AddSwitchBtn(const std::string& title, std::function<void(bool on)> callback);

 private:
  struct LineEntry {
    std::string key;
    Line func;
    Line other;
    Handle<ui::Widget> lable;
  };

  void OnInit() override;
  void OnUpdate() override;
  ui::Panel& AddRow(std::string_view item, const std::string& title);

  std::vector<LineEntry> lines;
};

}  // namespace plummet

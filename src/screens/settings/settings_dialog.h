#pragma once

#include <deque>
#include <functional>

#include "framework/app/dialogs/dialog_manager.h"
#include "screens/toggle.h"

namespace plummet {

// The settings: sound, music, vibration and language, the legal links, and for testers the debug panel.
class SetView : public SDialogX<SetView> {
 public:
  static constexpr std::string_view kName = "SetView";

 private:
  // As they are tracked.
  enum class Setting { Sound = 9, Music, Vibration, Language };

  void OnInit() override;
  void OnEnter() override;
  bool useContentAnimation() const override { return true; }

  void AddToggle(std::string_view button, Setting setting, bool isOn, std::function<void(bool)> turn);
  void InitLanguages();
  static void Report(Setting changed);

  std::deque<GDToggleTools> toggles_;
};

}  // namespace plummet

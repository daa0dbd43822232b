#pragma once

#include "platform/ui/panel.h"
#include "platform/ui/widgets/text.h"

namespace plummet {

// The line that runs along the bottom of the second page version and congratulates a winner. The winners are
// made up here, as the rules page says.
class RunTextComp : public ui::Panel {
 public:
  static constexpr const char* kUrl = "ui://XRedeemV2/广播飘字";
  enum FromId { fromId_Skin = 1, fromId_Redeem };

  void Init(FromId source);

  // A letter or a digit, and three to ten stars.
  static std::string GetRandomAccountStr();
  // Both are empty when there is nothing to win.
  static std::string GetRandomSkinStr();
  static std::string GameRedeemText();

 private:
  void OnUpdate() override;
  void UpdateText();

  FromId fromId = fromId_Redeem;
  Handle<ui::Text> runText;
  float delayTime = 1;
  bool startRun = false;
};

}  // namespace plummet

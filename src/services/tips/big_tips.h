#pragma once

#include <string>

#include "platform/ui/widgets/label.h"
#include "services/tips/result_code.h"

namespace plummet {

struct TipsConst {
  static constexpr const char* UiPkg = "General";
  static constexpr const char* UiName = "新通用提示";
  static constexpr const char* TipsPath = "ui://General/新通用提示";
  static constexpr float TipsHeightPercent = 0.5f;
};

// The toast: a short message that pops up in the middle of the screen, rises and fades. A third in quick
// succession takes the place of the second.
class BigTips : public ui::Label {
 public:
  static void ShowTips(const std::string& text);
  static void ShowTips(ResultCode code);
  static void ClearBigTips();

  void msg(const std::string& text) { SetText(text); }

 private:
  void PopUp();
  void FadeAway(float seconds);
  void StopCounting();
};

}  // namespace plummet

#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "framework/game/views/view.h"
#include "screens/hud/fire_gauge.h"
#include "screens/hud/level_bar.h"
#include "screens/hud/side_buttons.h"
#include "services/counters/reward_refresh_animation.h"

namespace plummet {

class SceneObject;
struct MainData;

// The heads-up display, open for as long as the main scene: level bar, score, fire gauge, wallet and the
// entries to everything else. It also hands the finger to the ball.
class MainView : public IFView {
 public:
  static constexpr std::string_view kName = "MainView";

  // Throws until the main scene has started.
  static MainView& Get();

  void RefreshData(const MainData& data);
  void RefreshGoal(int count);
  // The shop's dot: a skin is unlocked and still unseen.
  void RefreshDot();

  // Play has started; and back to the ready state.
  void StartUI();
  void EndUI();

  // Around an award level: its banner, nothing but the chests, the counters that a chest's reward flies to,
  // and everything again.
  void ShowAward();
  void HideView();
  void ShowView();
  void StartView();

  // The speed lines of a dive.
  void ShowEffect();
  void HideEffect();

  void ShowSlider();
  void Power(bool on);
  void ResetSlider();
  void ShowPowerTips() { ShowTips("unstopable"); }
  void ShowPowerWarnTips() { ShowTips("dangers"); }
  void HidePowerTips() { Child("_tipsNode").SetVisible(false); }

  // Level 2 begins with a page on how to play.
  void CheckShowPlayTips();

 private:
  // As they are tracked.
  enum class Entry { Settings = 1, Cards = 2, Gold = 3, Diamonds = 4, Shop = 8 };

  void _Init() override;
  // A part that cannot be set up logs one error, keeps its children hidden for good and is shut.
  void SetUpPart(std::string_view part, std::initializer_list<const char*> children,
                 const std::function<void()>& setUp, const std::function<void()>& shut = {});
  void _RefreshData(const IData* data) override;
  void InitCounters();
  void InitButtons();
  void InitEffect();
  void FadeUnderDialogs();
  void ShowTips(std::string_view page);
  void SetVisible(std::initializer_list<const char*> children, bool visible);

  void InputAreaStart();
  void InputAreaMove();
  void InputAreaEnd();

  // Tracks the click, and answers whether it may act: not in the middle of a dive or of a win.
  bool AcceptClick(Entry entry);
  void SetHundler();
  void RseverHundler();
  void GoldHundler();
  void DimonedHundler();
  void ShopHundler();
  void SpinHundler();

  std::optional<TopSliderTools> _TopSliderTools;
  std::optional<plummet::SliderTools> _SliderTools;
  std::optional<SideButtons> sideButtons_;
  std::optional<RewardRefreshAnimation> m_RewardRefreshAnimation;
  Handle<SceneObject> _Effect;
  Handle<ui::Panel> playTip_;
  bool _TouchDown = false;
  std::set<std::string, std::less<>> closedChildren_;
};

}  // namespace plummet

#pragma once

#include "framework/game/systems/sys_manager.h"
#include "framework/game/views/view_sys.h"

namespace plummet {

// A view that zooms in over the dimmed game, and shrinks away when it closes.
class RacePopup : public IFView {
 public:
  static constexpr bool kDimsTheGame = true;

 private:
  void _Show() override;
  void _Close() override;
};

// Explains the first race, and waits for the player to start it.
class TimeLimitView : public RacePopup {
 public:
  static constexpr std::string_view kName = "TimeLimitView";

  // Has the warmer paint the standings as code fills them in, with the player's own avatar.
  static void Preload();

 private:
  void _Init() override;
  void _RefreshData(const IData*) override;
};

// Introduces the opponent of a later race, which then starts by itself.
class TimeLimitAniView : public IFView {
 public:
  static constexpr std::string_view kName = "TimeLimitAniView";
  static constexpr bool kDimsTheGame = true;

 private:
  void _Init() override;
  void _RefreshData(const IData*) override;
};

// The standings and the clock, at the foot of the HUD.
class TimeLimitTotalView : public IFView {
 public:
  static constexpr std::string_view kName = "TimeLimitTotalView";
  static constexpr bool kDimsTheGame = false;

 private:
  void _Init() override;
  void _RefreshData(const IData*) override;
  void Refresh(int64_t secondsLeft);
};

// Stamps the winner, and pays the player's share.
class TimeLimitFinshView : public RacePopup {
 public:
  static constexpr std::string_view kName = "TimeLimitFinshView";

 private:
  void _Init() override;
  void Stamp(ui::Widget& stamp);
  void Claim();
};

template <class View>
void OpenRaceView() {
  SysManager::GetSys<UIViewSys>().OpenView<View>("TimeLimitView", View::kName, nullptr, View::kDimsTheGame);
}

template <class View>
void CloseRaceView() {
  SysManager::GetSys<UIViewSys>().CloseView<View>();
}

}  // namespace plummet

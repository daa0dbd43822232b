#pragma once

#include <array>

#include "platform/ui/widgets/button.h"
#include "redeem/presenter/show_entries.h"
#include "redeem/selection/plain_dialog.h"

namespace plummet {

// The choice of games on page versions 1 and 2, in two steps: first the main game, then up to two more.
class RedeemSelectGameDialog : public SDialogX<RedeemSelectGameDialog, RedeemsUIDialog> {
 public:
  static constexpr std::string_view kName = "RedeemSelectGameDialog";

 private:
  struct TabMeta {
    Handle<ui::Button> button;
    RedeemGameType game;
  };

  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;
  void OnClose() override;

  static bool isSelectFirst();
  // The centre of a marker of the layout, among the buttons.
  Vec2 PlaceOf(const std::string& marker) const;
  void FitBackground(int gameCount);
  void AddTab(const GameShowEntry& entry);
  void Pick(RedeemGameType game);
  void UpdateSelection();
  void Submit();
  void ShowNextAnim();

  std::vector<TabMeta> tabList;
  // Picked, but not yet submitted.
  RedeemGameType firstSelectGame{};
  std::array<RedeemGameType, 2> selectGameList{};
};

}  // namespace plummet

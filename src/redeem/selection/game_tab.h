#pragma once

#include <optional>

#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/list.h"
#include "redeem/presenter/show_entries.h"

namespace plummet {

// A game in the column at the side of the pages of version 2.
class GameSelectItemV2 : public ui::Button {
 public:
  static constexpr const char* ITEMURL = "ui://XRedeemV2/游戏选择item";

  // Gives the list a tab for each game, and chooses the first.
  static void FillList(ui::List& list, Owner owner,
                       const std::function<void(const GameShowEntry&)>& onChosen);
  // The game that the list chooses first, if there is one.
  static std::optional<RedeemGameType> FirstChosen();
  // Has a list's tabs warmed, as FillList would make them.
  static void Warm();

  void Init(const GameShowEntry& entry);
};

}  // namespace plummet

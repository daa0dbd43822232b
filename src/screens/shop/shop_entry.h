#pragma once

#include "game/progress/game_data.h"
#include "platform/ui/widgets/button.h"

namespace plummet {

class SceneObject;

namespace ui {
class ModelView;
}

// Raised by a click on an entry, with its ShopItemData.
inline constexpr char kSelectBallEvent[] = "SelectBallEvent";

// Puts a copy of a ball template in the middle of the holder, in place of what it showed.
SceneObject& ShowBallIn(ui::ModelView& holder, const SceneObject& skin);

// One skin in the shop's list: a card with the ball turning on it.
class ShopItem : public ui::Button {
 public:
  static ShopItem& Create(const SceneObject& skin, ui::Panel& list, const ShopItemData& data, bool islock);

  void ShowDot() { Get("_dot").SetVisible(true); }
  // Whether the preview shows it.
  void Select() { GetController("c1").Select("select"); }
  void OffSelect() { GetController("c1").Select("offselect"); }
  // Whether the game is played with it.
  void Play() { GetController("c2").Select("yes"); }
  void Pause() { GetController("c2").Select("no"); }

 private:
  void ClickHundler();

  int id_ = 0;
};

}  // namespace plummet

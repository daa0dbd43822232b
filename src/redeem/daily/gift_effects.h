#pragma once

#include "framework/app/tweens/tween_tool.h"

namespace plummet {

// How a gift reaches a counter of the redeem page: a flight of icons, and a roll of the number.
struct RunTextUtil {
  static void ShowFlyAni(const TweenTool::Coins& coins, int count) { TweenTool::ShowFlyAni(coins, count); }
  static void CreateFlyCoin(const TweenTool::Coins& coins, float delay) {
    TweenTool::CreateFlyCoin(coins, delay);
  }
  // From and to are atoms. Nothing happens when the text is gone.
  static void RunAtomNumber(Handle<ui::Widget> node, int64_t from, int64_t to, bool isGold,
                            const std::string& prefix, const std::string& suffix, float duration);
};

}  // namespace plummet

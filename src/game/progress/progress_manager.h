#pragma once

#include "framework/game/systems/game_sys.h"
#include "game/progress/game_data.h"

namespace plummet {

// Keeps the player's progress, the HUD's data and the skin shop's list. All three stay at their addresses for
// the whole run.
class DataMgr : public IMgr {
 public:
  // Every so-manyth level is an award level; 0 for none.
  static int AwardLevel();
  // The first and the third award level are followed by the rating prompt, in place of an advertisement.
  static bool IsRatingTurn(int awardlevel) { return awardlevel == 1 || awardlevel == 3; }

  plummet::GameData& GameData() const;
  plummet::MainData& MainData() { return _MainData; }
  plummet::ShopData& ShopData() { return _ShopData; }
  bool IsAwardLevel() const;

  void _InitMgr() override;
  void _StartMgr() override;

  // Copies the shop's seen flags into the record, and marks that dirty.
  void SaveGameData();
  // Rebuilds the shop's list.
  void LoadData();
  void AddScore();
  void Restart();
  void SetNextLevel();
  // Reports newly unlocked skins, and answers whether an unlocked one is still unseen.
  bool ShopIsNewGoods();

  bool IsStartGame = false;  // the chests were left by their continue button
  bool IsAwardIng = false;   // between winning an ordinary level and its reward screen
  bool IsGameIng = false;    // a finger has touched the HUD's input area in this attempt

 private:
  plummet::MainData _MainData;
  plummet::ShopData _ShopData;
};

}  // namespace plummet

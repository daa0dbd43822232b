#pragma once

#include <array>
#include <string>

namespace plummet {

// The A/B switches. A server sets one through a member of the same name; 1 means on.
struct GameAbData {
  static constexpr const char* CoreConfigAbKey = "numerical_version";
  static constexpr const char* AbServerEid = "eid";
  static constexpr const char* AbServerGame = "ab_ad_interval";
  static constexpr const char* AbServerRate = "fun_rate_switch";
  static constexpr const char* AbServerAudit = "audit_mode";
  // A later server overrides an earlier one.
  static constexpr std::array AbArray = {AbServerEid, AbServerGame, AbServerRate, AbServerAudit};

  int game_gold_switch = 2;
  int fun_rate_switch = 2;    // the rating prompt
  int audit_mode_switch = 2;  // only the built-in configuration is used
  int lucky_gift_switch = 2;
  int big_xoq_switch = 1;
  int frozen_time = 60;
  int light_time = 10;
  int ballVideoCount = 50;
  int ballBuyCount = 0;
  int lucky_blocks = 4;
  int reward_level_interval = 3;  // ordinary levels between two award levels
  int show_add_redeem = 2;
  int daily_spin = 2;  // the wheel
  int show_video = 1;  // extra rewards need a video
  int pk_switch = 2;   // the race

  // The earning features are allowed.
  bool openMoney() const;
  bool openRate() const { return fun_rate_switch == 1; }
  bool openReal() const { return lucky_gift_switch == 1 && openMoney(); }
  bool openAuditMode() const { return audit_mode_switch == 1; }
  bool isBigXoq() const { return openMoney(); }
  bool isBigInitial() const { return openMoney(); }
  bool openAmazonCard() const { return true; }

  // Takes over the switches that the server's content sets. One that cannot be read is logged and left alone.
  void LoadAbValue(const std::string& server);
  std::string ToString() const;

  // The A/B content of the editor's bridge.
  static const std::string& testJson();
  // Changes one of its members, and hands the result to that bridge.
  static void SetTestValue(const std::string& key, const std::string& text);
};

}  // namespace plummet

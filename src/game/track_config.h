/*
 * Keeps the event names as compile-time strings, so a misspelt constant fails to build instead of
 * being sent. The text of each equals its identifier, and any of them can be handed to TrackLevel,
 * which sends it with the current level.
 */
#pragma once

namespace plummet {

// The names of the game's tracking events.
struct TrackConfig {
  // A static constexpr member is implicitly inline, so this header can be included in many source
  // files without a definition elsewhere.
  static constexpr char s_load[] = "s_load";
  static constexpr char s_load_end[] = "s_load_end";
  static constexpr char s_index[] = "s_index";
  static constexpr char c_index[] = "c_index";
  static constexpr char stage_start[] = "stage_start";
  static constexpr char stage_finish[] = "stage_finish";
  static constexpr char stage_show[] = "stage_show";
  static constexpr char stage_show_close[] = "stage_show_close";
  static constexpr char get_coin[] = "get_coin";
  static constexpr char get_diamond[] = "get_diamond";
  static constexpr char get_skin[] = "get_skin";
  static constexpr char reward_box_show[] = "reward_box_show";
  static constexpr char open_reward_box[] = "open_reward_box";
  static constexpr char get_reward_box[] = "get_reward_box";
  static constexpr char shop_show[] = "shop_show";
  static constexpr char unlock_skins[] = "unlock_skins";
  static constexpr char s_pk[] = "s_pk";
  static constexpr char c_pk[] = "c_pk";
  static constexpr char level_fail[] = "level_fail";
  static constexpr char revival_show[] = "revival_show";
  static constexpr char level_countdown[] = "level_countdown";
  static constexpr char level_revival[] = "level_revival";
};

}  // namespace plummet

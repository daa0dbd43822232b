#pragma once

#include <string>

#include "redeem/types.h"

namespace plummet {

// Each partner game has its own set of avatars.
struct XRedeemUtlis {
  static constexpr int kAvatarCount = 12;

  // The ending of their names, such as "-ff"; empty for what is no game.
  static std::string GetUrl(RedeemGameType game) {
    return IsPartnerGame(game) ? "-" + LowerCaseNameOf(game) : "";
  }
  // Without a game there are no avatars, and the URL is empty.
  static std::string AvatarUrl(int id, RedeemGameType game) {
    return IsPartnerGame(game) ? "ui://XRedeemV3/" + std::to_string(id) + GetUrl(game) : "";
  }
};

}  // namespace plummet

#include <algorithm>
#include <limits>

#include "redeem/chips/chip_presenter.h"
#include "redeem/chips/skin_util.h"
#include "redeem/config/ab_values.h"
#include "redeem/presenter/redeem_presenter.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

using Chips = SkinChipPresenter;

// Within a tenth of a chip of the full count, no video is offered.
constexpr int64_t kClaimMargin = 1000;
// The pages list the first five roles last.
constexpr int kRolesListedLast = 5;
constexpr int kListedLast = 10000;

}  // namespace

const SkinChipConfig& Chips::skinChipConfig() const {
  const SkinChipConfig* config = XRedeemAbUtil::instance().skinChipConfig();
  return config ? *config : noConfig_;
}

Chips::Games Chips::AllGameTypes() const { return XRedeemPresenter::Instance().GetGameList(); }

const std::vector<Chips::Role>* Chips::GetSkinChipListMeta(Game game) const {
  if (IsPartnerGame(game)) return &skinChipConfig().roles.at(static_cast<int>(game) - 1);
  LogError("gameType:null");
  return nullptr;
}

const std::vector<Chips::Role>& Chips::RolesOf(Game game) const {
  const auto* roles = GetSkinChipListMeta(game);
  return roles ? *roles : noRoles_;
}

int64_t Chips::GetCurProgress(Game game, int id) const {
  const float needed = GetSkinChipMeta(game, id).collectChip * 10000.0f;
  if (needed <= 0) return 0;
  const float share = static_cast<float>(DataOf(game, id).curCount) / needed;
  return static_cast<int64_t>(share * float{kFullProgress});
}

int64_t Chips::minSkinChipProgress() const {
  int64_t least = std::numeric_limits<int64_t>::max();
  for (const Game game : AllGameTypes()) {
    for (const Role& role : RolesOf(game)) least = std::min(least, GetCurProgress(game, role.id));
  }
  return least;
}

bool Chips::isSkinChipOffered() const {
  // Chips are collected for the games on offer, and a closed redeem area may offer none.
  return CoreDataPresenter::GameAbData().openMoney() && XRedeemAbUtil::instance().skinChipConfig() &&
         !AllGameTypes().empty();
}

bool Chips::isSkinChipOff() const { return !isSkinChipOffered() || minSkinChipProgress() >= offRatio(); }

bool Chips::HasSkinChipOut(Game game, int id) const {
  return DataOf(game, id).curCount >= GetSkinChipMeta(game, id).maxVal();
}

ResultCode Chips::CheckRedeemOk(Game game, int id) const {
  return GetCurProgress(game, id) < kFullProgress ? ResultCode::NotEnoughSkinChip : ResultCode::Ok;
}

bool Chips::IsVideoLimit(Game game, int id, bool log) const {
  const int claims = DataOf(game, id).dayVideoCount;
  const int limit = skinChipConfig().videoLimitCount;
  if (log) SkinUtil::LogTag("IsVideoLimit", claims, limit, claims >= limit);
  return claims >= limit;
}

SkinChipShowEntry Chips::GetSkinChipShowEntry(Game game, int id) const {
  if (RolesOf(game).empty()) return {.gameType = game};
  const Role& role = GetSkinChipMeta(game, id);
  const SkinData& data = DataOf(game, id);
  const int64_t full = role.maxVal();
  return {.gameType = game,
          .skinChipId = id,
          .name = role.name,
          .info = role.msg,
          .cardUrl = role.card,
          .iconUrl = role.icon,
          .progress = static_cast<double>(full > 0 ? data.curCount / full : 0),
          .curCount = data.curCount,
          .maxCount = full,
          .rewardTime = data.rewardTime,
          .level = role.level,
          .isClaimLimit = data.curCount >= full - kClaimMargin,
          .index = GetSkinChipLevelIndex(game, id)};
}

Chips::ShowList Chips::GetSkinChipShowList(Game game) const {
  ShowList entries;
  for (const Role& role : RolesOf(game)) entries.push_back(GetSkinChipShowEntry(game, role.id));
  std::ranges::sort(entries, {}, &SkinChipShowEntry::index);
  return entries;
}

std::vector<Chips::ShowList> Chips::GetAllSkinChipShowList() const {
  std::vector<ShowList> lists;
  for (const Game game : AllGameTypes()) lists.push_back(GetSkinChipShowList(game));
  return lists;
}

int Chips::GetSkinChipLevelIndex(Game game, int id) const {
  if (RolesOf(game).empty()) return 0;
  return id <= kRolesListedLast ? id + kListedLast : id;
}

}  // namespace plummet

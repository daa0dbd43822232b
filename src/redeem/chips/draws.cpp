/*
 * Draws the cards of a reward, which takes three choices: the games, one role for each, and the
 * number of chips. A role's progress selects a step, the step selects that role's current weight,
 * and the weights settle which role is drawn. The amount comes from a second weighted draw that
 * also depends on progress. Nothing is credited here; the entries returned merely describe the
 * cards.
 */
#include <algorithm>

#include "framework/app/util/random_util.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/chips/skin_util.h"
#include "redeem/presenter/redeem_presenter.h"

namespace plummet {
namespace {

using Chips = SkinChipPresenter;

// Ten chips, at ten thousand atoms to the chip.
constexpr int64_t kNewbieAtoms = 100000;
constexpr size_t kMostCards = 3;
// A game with more roles than this pays double early on, since each role is drawn less often.
constexpr size_t kFewRoles = 5;

}  // namespace

// Searches from the top for the highest step already reached: with steps 0, 5000 and 9000, a
// progress of 6000 gives 1. Step 0 is not compared, so it also serves an empty list and a progress
// below the first step.
int Chips::GetStepIndex(double progress) const {
  const auto& steps = skinChipConfig().stepList;
  for (int step = static_cast<int>(steps.size()) - 1; step > 0; --step) {
    if (static_cast<double>(steps[step]) <= progress) return step;
  }
  return 0;
}

// The weights stand in the order of RolesOf, so an index drawn from them is also the role's index.
// A role without a weight for its step gets 0 and still keeps its place.
std::vector<int> Chips::CurrentWeights(Game game) const {
  std::vector<int> weights;
  for (const Role& role : RolesOf(game)) {
    const int step = GetStepIndex(static_cast<double>(GetCurProgress(game, role.id)));
    weights.push_back(step < std::ssize(role.weights) ? role.weights[step] : 0);
  }
  return weights;
}

const Chips::Role* Chips::GetRandomSkinChipRoleMeta(Game game) const {
  const int index = SkinUtil::GetRandomWeightIndex(CurrentWeights(game), "GetRewardChipList");
  if (index >= 0) return &RolesOf(game).at(index);
  SkinUtil::LogTag("无随机权重");
  return nullptr;
}

const Chips::Role* Chips::GetMaxWeightSkinMeta(Game game) const {
  const std::vector<int> weights = CurrentWeights(game);
  if (weights.empty()) return nullptr;
  // Of equal weights the first wins, so a game whose weights are all 0 still yields its first
  // role, unlike the random draw.
  return &RolesOf(game).at(std::ranges::max_element(weights) - weights.begin());
}

int64_t Chips::CalcRewardChipCount(Game game, int id) const {
  const SkinChipConfig& chips = skinChipConfig();
  if (chips.config.empty()) return 0;
  const int64_t progress = GetCurProgress(game, id);
  const auto& row = RandomUtil::GetSuitData(chips.config, &SkinChipConfig::CountWeightItem::progress,
                                            static_cast<float>(progress));
  const int index = SkinUtil::GetRandomWeightIndex(row.weight, "CalcRewardChipCount");
  if (index < 0 || index >= std::ssize(chips.rewardCountList)) return 0;
  // With six roles and a progress no higher than skinChipDoubled, a drawn 20000 becomes 40000;
  // with five roles it stays 20000.
  const bool isDoubled = progress <= chips.skinChipDoubled && RolesOf(game).size() > kFewRoles;
  return chips.rewardCountList[index] * (isDoubled ? 2 : 1);
}

SkinChipRewardEntry Chips::GetSingleRewardChip(Game game, int id) const {
  return {CalcRewardChipCount(game, id), GetSkinChipShowEntry(game, id), game};
}

// The main game, one of the two others chosen, and then games that the player has not chosen.
Chips::Games Chips::GetRandomRewardGamesV2() const {
  const XRedeemPresenter& redeem = XRedeemPresenter::Instance();
  Games games;
  const auto offer = [&](Game game) {
    // The role drawn here just proves that the game has one to offer. GetRandomChipList draws
    // again for the card itself.
    if (IsPartnerGame(game) && GetRandomSkinChipRoleMeta(game)) games.push_back(game);
  };
  offer(redeem.firstSelectGame());

  Games others = {redeem.secondSelectGame(), redeem.thirdSelectGame()};
  std::erase_if(others, std::not_fn(IsPartnerGame));
  // One of the two is picked before it is offered, so if that game has no role to draw, the other
  // does not step in.
  if (!others.empty()) offer(RandomUtil::ArrayRandom(others));

  Games pool = AllGameTypes();
  std::erase_if(pool, [&](Game game) { return redeem.HasSelectGame(game); });
  RandomUtil::Shuffle(pool);
  while (games.size() < kMostCards && !pool.empty()) {
    const Game game = RandomUtil::ArrayRandom(pool);
    offer(game);
    // Erased whether or not it was accepted, so no game comes up twice and the loop ends once the
    // pool is empty.
    std::erase(pool, game);
  }
  return games;
}

Chips::Games Chips::RewardGames(Game wanted) const {
  // Version 2 ignores the wanted game and makes up its own mix.
  if (XRedeemPresenter::Instance().xRedeemVersion() == 2) return GetRandomRewardGamesV2();
  return wanted == Game::Error ? AllGameTypes() : Games{wanted};
}

Chips::Rewards Chips::GetRandomChipList(Game wanted) const {
  Rewards rewards;
  for (const Game game : RewardGames(wanted)) {
    if (const Role* role = GetRandomSkinChipRoleMeta(game))
      rewards.push_back(GetSingleRewardChip(game, role->id));
  }
  return rewards;
}

Chips::Rewards Chips::GetNewbieRewardList() const {
  Rewards rewards;
  for (const Game game : RewardGames(Game::Error)) {
    if (const Role* role = GetMaxWeightSkinMeta(game))
      rewards.push_back({kNewbieAtoms, GetSkinChipShowEntry(game, role->id), game});
  }
  return rewards;
}

}  // namespace plummet

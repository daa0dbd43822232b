#include <algorithm>
#include <sstream>

#include "redeem/config/ab_values.h"
#include "redeem/presenter/redeem_presenter.h"

namespace plummet {
namespace {

using Game = RedeemGameType;
using Games = XRedeemPresenter::Games;

bool Holds(const Games& games, Game game) { return std::ranges::count(games, game) > 0; }

// The partner games of a list such as "2,3,6", each once.
Games ParseGames(const std::string& list) {
  Games games;
  std::istringstream pieces(list);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    std::istringstream words(piece);
    int number = 0;
    std::string rest;
    if (!(words >> number) || words >> rest) continue;
    const auto game = static_cast<Game>(number);
    if (IsPartnerGame(game) && !Holds(games, game)) games.push_back(game);
  }
  return games;
}

}  // namespace

Games XRedeemPresenter::AllRedeemGameTypes() {
  // Without the configuration's games there are none to show, whatever the A/B list says. What is wrong
  // with the configuration is logged where it is read.
  if (!HasGameConfig()) return {};
  Games games = ParseGames(XRedeemAbUtil::chooseGameAbStr());
  if (games.size() < kFewestGames) {
    games =
        xRedeemVersion() == 3 ? ParseGames(XRedeemAbUtil::defaultChooseStrV3) : AllRedeemGameTypesConfig();
    Util::LogDebug(logTag(), "Too few games on offer, using", Util::ListToStr(games));
  }
  if (Util::IsIOS()) std::erase(games, Game::BS);
  return games;
}

Games XRedeemPresenter::AllRedeemGameTypesConfig() const {
  Games games;
  for (const auto& [key, game] : configGameList()) games.push_back(RedeemIdToType(game.id));
  return games;
}

Games XRedeemPresenter::DefaultGameType() {
  Games games = AllRedeemGameTypes();
  // An iPhone drops a game from the offer, which may leave two.
  for (const Game spare : AllRedeemGameTypesConfig()) {
    if (spare != Game::BS && !Holds(games, spare)) games.push_back(spare);
  }
  return {games.at(2), games.at(1), games.at(0)};
}

Games XRedeemPresenter::GetGameList() {
  switch (xRedeemVersion()) {
    case 3:
      return {IsPartnerGame(firstSelectGame()) ? firstSelectGame() : Game::FF};
    case 2:
      return AllRedeemGameTypes();
    default:
      return HasGameConfig() ? FilledSlots() : Games{};
  }
}

Games XRedeemPresenter::FilledSlots() {
  Games slots = selectGameList();
  for (Game& slot : slots) {
    if (slot != Game::None) continue;
    const Games defaults = DefaultGameType();
    Game filler = defaults.front();
    for (const Game game : defaults) {
      if (!Holds(slots, game)) filler = game;
    }
    slot = filler;
  }
  Util::LogDebug(logTag(), "Chosen", Util::ListToStr(selectGameList()), "shown", Util::ListToStr(slots));
  return slots;
}

GameShowEntry XRedeemPresenter::GetGameShowEntry(Game game) {
  const auto lead = [&] {
    if (xRedeemVersion() != 2) return 0;
    if (game == firstSelectGame()) return 1000;
    if (game == secondSelectGame()) return 900;
    return game == thirdSelectGame() ? 800 : 0;
  };
  const int number = static_cast<int>(game);
  const RedeemConfig::GameMeta& meta = configGameList().at(number);
  return {meta.id, meta.style, game, number - lead(), meta.gameName};
}

std::vector<GameShowEntry> XRedeemPresenter::EntriesOf(const Games& games) {
  std::vector<GameShowEntry> entries;
  for (const Game game : games) {
    if (game != Game::Error) entries.push_back(GetGameShowEntry(game));
  }
  return entries;
}

std::vector<GameShowEntry> XRedeemPresenter::GetGameShowList() {
  std::vector<GameShowEntry> entries = EntriesOf(GetGameList());
  if (xRedeemVersion() == 2) std::ranges::sort(entries, {}, &GameShowEntry::sortIndex);
  return entries;
}

int XRedeemPresenter::selectGameCount() const {
  return static_cast<int>(
      std::ranges::count_if(selectGameList(), [](Game game) { return game > Game::None; }));
}

bool XRedeemPresenter::HasSelectGame(Game game) const { return Holds(selectGameList(), game); }

ResultCode XRedeemPresenter::SubmitSelection(Game game) {
  constexpr std::array kOrder = {XRedeemData::kMainGame, XRedeemData::kSecondGame, XRedeemData::kThirdGame};
  const int chosen = selectGameCount();
  if (chosen < std::ssize(kOrder)) Change().selectGameList.at(kOrder.at(chosen)) = game;
  if (chosen == 0) ++GetUserInfo(game).selectTimes;
  KeepChoice();
  return ResultCode::Ok;
}

ResultCode XRedeemPresenter::SetFirstSelectGame(Game game) {
  if (game == Game::Error) return ResultCode::Error;
  Change().selectGameList.at(XRedeemData::kMainGame) = game;
  ++GetUserInfo(game).selectTimes;
  KeepChoice();
  listener.EmitEvent(EventType::OnMainGameChanged);
  return ResultCode::Ok;
}

int XRedeemPresenter::GetGameSelectTimes(Game game) const {
  const auto found = Data().userInfos.find(static_cast<int>(game));
  return found == Data().userInfos.end() ? 0 : found->second.selectTimes;
}

}  // namespace plummet

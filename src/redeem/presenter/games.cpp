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

bool XRedeemPresenter::HoldsGame(Game game) const {
  const RedeemConfig* config = XRedeemAbUtil::instance().redeemConfig();
  return config && config->gameList.contains(static_cast<int>(game));
}

Games XRedeemPresenter::HeldOf(Games games) const {
  std::erase_if(games, [this](Game game) { return !HoldsGame(game); });
  return games;
}

Games XRedeemPresenter::AllRedeemGameTypes() {
  // A game that the section lacks is never offered, and with fewer than three the area stays closed. What is
  // wrong with the section is logged where it is read.
  if (!XRedeemAbUtil::instance().redeemConfig()) return {};
  Games games = HeldOf(ParseGames(XRedeemAbUtil::chooseGameAbStr()));
  if (games.size() < kFewestGames) {
    games = xRedeemVersion() == 3 ? HeldOf(ParseGames(XRedeemAbUtil::defaultChooseStrV3))
                                  : AllRedeemGameTypesConfig();
    Util::LogDebug(logTag(), "Too few games on offer, using", Util::ListToStr(games));
  }
  if (games.size() < kFewestGames) return {};
  if (Util::IsIOS()) std::erase(games, Game::BS);
  // A page of version 1 must still find three games to show.
  return WithSpares(games).size() < kFewestGames ? Games{} : games;
}

Games XRedeemPresenter::AllRedeemGameTypesConfig() const {
  Games games;
  for (const auto& [key, game] : configGameList()) games.push_back(RedeemIdToType(game.id));
  return games;
}

Games XRedeemPresenter::WithSpares(Games games) const {
  for (const Game spare : AllRedeemGameTypesConfig()) {
    if (spare != Game::BS && !Holds(games, spare)) games.push_back(spare);
  }
  return games;
}

Games XRedeemPresenter::DefaultGameType() {
  // An iPhone drops a game from the offer, which may leave two.
  const Games games = WithSpares(AllRedeemGameTypes());
  return {games.at(2), games.at(1), games.at(0)};
}

Games XRedeemPresenter::GetGameList() {
  switch (xRedeemVersion()) {
    case 3:
      return {MainGameOrFallback()};
    case 2:
      return AllRedeemGameTypes();
    default:
      return HasGameConfig() ? FilledSlots() : Games{};
  }
}

Game XRedeemPresenter::MainGameOrFallback() {
  if (IsPartnerGame(firstSelectGame())) return firstSelectGame();
  // With the area closed, FF still stands for the skin chips.
  const Games offer = AllRedeemGameTypes();
  return offer.empty() || HoldsGame(Game::FF) ? Game::FF : offer.front();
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

Games XRedeemPresenter::selectGameList() const {
  Games games = Data().selectGameList;
  for (Game& game : games) {
    if (!HoldsGame(game)) game = Game::None;
  }
  if (games.at(XRedeemData::kMainGame) == Game::None) std::ranges::fill(games, Game::None);
  return games;
}

int XRedeemPresenter::selectGameCount() const {
  return static_cast<int>(
      std::ranges::count_if(selectGameList(), [](Game game) { return game > Game::None; }));
}

bool XRedeemPresenter::HasSelectGame(Game game) const { return Holds(selectGameList(), game); }

ResultCode XRedeemPresenter::SubmitSelection(Game game) {
  constexpr std::array kOrder = {XRedeemData::kMainGame, XRedeemData::kSecondGame, XRedeemData::kThirdGame};
  Games games = selectGameList();
  const auto free = std::ranges::find_if(kOrder, [&](int slot) { return games.at(slot) <= Game::None; });
  if (free != kOrder.end()) {
    if (*free == XRedeemData::kMainGame) ++GetUserInfo(game).selectTimes;
    games.at(*free) = game;
    // What the section no longer held goes now, and not before: it may come back.
    Change().selectGameList = games;
  }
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

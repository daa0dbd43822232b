/*
 * Erases from the game and item tables of the "redeems" section each entry that fails a trial
 * read. A check returns the text of the first fault it finds, or nothing for an entry that may
 * stay; one loop serves both tables and takes the check as a function pointer. The document is
 * changed in place, so a reader gets the shorter tables only if it comes afterwards.
 */
#include "redeem/config/usable_entries.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "platform/core/data/record.h"
#include "platform/core/log.h"
#include "redeem/types.h"
#include "services/config/redeem_config.h"

namespace plummet {
namespace {

using Fault = std::optional<std::string>;

// Only the members named in `read` are demanded here. They are looked up ahead of the trial read,
// so that a null counts as missing too.
template <class Meta>
Fault FaultOf(const std::string& key, const Json& entry, std::initializer_list<const char*> read,
              bool (*isKnown)(const Meta&) = nullptr) {
  if (!entry.is_object()) return fmt::format("it is {}, not an object", entry.type_name());
  for (const char* member : read) {
    const auto found = entry.find(member);
    if (found == entry.end() || found->is_null()) return fmt::format("it has no \"{}\"", member);
  }
  Meta meta;
  try {
    Record::Read(entry, meta);
  } catch (const std::exception& failure) {
    return failure.what();
  }
  // The key must be the id in plain decimal: id 7 fits "7" but not "07".
  if (std::to_string(meta.id) != key) return fmt::format("its id {} is not its key", meta.id);
  if (isKnown && !isKnown(meta)) return fmt::format("{} is no partner game", meta.id);
  return std::nullopt;
}

Fault GameFault(const std::string& key, const Json& entry) {
  // The style is read too, but a game without one has the plain look.
  return FaultOf<RedeemConfig::GameMeta>(
      key, entry, {"id", "gameName"},
      [](const RedeemConfig::GameMeta& game) { return IsPartnerGame(static_cast<RedeemGameType>(game.id)); });
}

Fault ItemFault(const std::string& key, const Json& entry) {
  // This goes first because it proves that outType is present, which at() below needs.
  if (Fault fault = FaultOf<RedeemConfig::ItemMeta>(
          key, entry, {"id", "outType", "rewardVal", "collectTarget", "index"})) {
    return fault;
  }
  // Skins come from skin chips, not from this list, so an item pays out gold, diamonds or a task.
  const int outType = entry.at("outType").get<int>();
  if (outType < static_cast<int>(GameOutType::Gold) || outType > static_cast<int>(GameOutType::Task)) {
    return fmt::format("its \"outType\" {} pays out nothing", outType);
  }
  return std::nullopt;
}

void LeaveOut(Json& section, const char* table, const char* kind,
              Fault (*faultOf)(const std::string&, const Json&), bool report) {
  const auto found = section.find(table);
  if (found == section.end() || !found->is_object()) return;
  for (auto entry = found->begin(); entry != found->end();) {
    const Fault fault = faultOf(entry.key(), entry.value());
    if (!fault) {
      ++entry;
      continue;
    }
    if (report) LogError(fmt::format("The redeem {} \"{}\" is left out: {}", kind, entry.key(), *fault));
    // erase() hands back the entry after the removed one, so only a kept entry needs a step
    // forward.
    entry = found->erase(entry);
  }
}

}  // namespace

void LeaveOutUnusableEntries(Json& document, bool report) {
  if (!document.is_object()) return;
  const auto section = document.find("redeems");
  if (section == document.end() || !section->is_object()) return;
  LeaveOut(*section, "gameList", "game", GameFault, report);
  LeaveOut(*section, "redeemList", "item", ItemFault, report);
}

}  // namespace plummet

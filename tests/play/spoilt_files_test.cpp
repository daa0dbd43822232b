#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <random>
#include <set>

#include "app/boot.h"
#include "app/file_kinds.h"
#include "framework/app/dialogs/dialog_manager.h"
#include "game/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "play/play.h"
#include "redeem/redeem_helper.h"

namespace plummet {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// One of the game's files, spoilt in one way.
struct Spoil {
  std::string file;
  std::string how;
  std::function<std::string(std::string)> apply;
};

void PrintTo(const Spoil& spoil, std::ostream* out) { *out << spoil.file << ", " << spoil.how; }

std::string Half(std::string text) { return text.substr(0, text.size() / 2); }

// A JSON document changed through `change`, which gets the document.
std::function<std::string(std::string)> InJson(std::function<void(Json&)> change) {
  return [change](const std::string& text) {
    Json json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    change(json);
    return json.dump();
  };
}

// A value in a document, with the object or array that holds it.
struct Slot {
  Json* holder;
  Json* value;
};

// Every value in the document, depth first.
void Walk(Json& json, std::vector<Slot>& slots) {
  if (!json.is_structured()) return;
  for (auto entry = json.begin(); entry != json.end(); ++entry) {
    slots.push_back({&json, &*entry});
    Walk(*entry, slots);
  }
}

Json OfAnotherType(const Json& value) {
  if (value.is_number()) return "many";
  if (value.is_string()) return 7;
  if (value.is_boolean()) return "yes";
  if (value.is_array()) return Json::object();
  if (value.is_object()) return Json::array({1, 2});
  return Json::object({{"a", 1}});
}

// An SVG's root attribute, changed to `value`, or removed when `value` is empty.
std::string WithRootAttribute(std::string svg, const std::string& attribute, const std::string& value) {
  const size_t root = svg.find("<svg");
  const size_t end = svg.find('>', root);
  const size_t at = svg.find(" " + attribute + "=\"", root);
  if (root == svg.npos || at > end) return svg;
  const size_t close = svg.find('"', at + attribute.size() + 3);
  svg.erase(at, close + 1 - at);
  if (!value.empty()) svg.insert(at, fmt::format(" {}=\"{}\"", attribute, value));
  return svg;
}

// A sound whose header says something that no sound is.
std::string WithHeaderNumber(std::string wav, size_t offset, uint16_t number) {
  if (wav.size() < offset + 2) return wav;
  wav[offset] = static_cast<char>(number & 0xff);
  wav[offset + 1] = static_cast<char>(number >> 8);
  return wav;
}

// The files that the game reads, each under the kind that checks it.
std::vector<std::vector<std::string>> FilesByKind() {
  std::vector<std::vector<std::string>> files(GameFileKinds().size());
  for (const auto& file : Resources::Files()) {
    const std::string& name = file.first;  // not a structured binding, which clang 14 cannot capture
    const auto& kinds = GameFileKinds();
    const auto kind = std::ranges::find_if(kinds, [&](const FileKind& each) { return each.Covers(name); });
    if (kind != kinds.end()) files[kind - kinds.begin()].push_back(name);
  }
  std::erase_if(files, [](const auto& kind) { return kind.empty(); });
  return files;
}

// A kind of file, then a file of that kind, then a spoil that fits it: so that every kind comes up.
Spoil Draw(const std::vector<std::vector<std::string>>& kinds, int number) {
  std::mt19937 dice(20260102 + number);
  const auto any = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(dice); };
  const auto& files = kinds[any(kinds.size())];
  const std::string file = files[any(files.size())];
  const auto pick = [&](const auto& spoils) { return spoils[any(spoils.size())]; };
  const std::vector<Spoil> always{
      {file, "cut short", Half},
      {file, "emptied", [](std::string) { return std::string(); }},
      {file, "replaced by text", [](std::string) { return std::string("Nothing to see here"); }}};
  std::vector<Spoil> spoils = always;
  if (file.ends_with(".wav")) {
    for (const auto& header : std::vector<std::pair<size_t, uint16_t>>{{22, 0}, {22, 300}, {34, 3}}) {
      const auto [offset, value] = header;
      spoils.push_back({file, fmt::format("header number at {} made {}", offset, value),
                        [=, offset = offset, value = value](std::string wav) {
                          return WithHeaderNumber(std::move(wav), offset, value);
                        }});
    }
  } else if (file.ends_with(".svg")) {
    for (const char* size : {"width", "height"}) {
      for (const char* value : {"", "0", "-40", "1e9", "tall"}) {
        spoils.push_back({file, fmt::format("{} made \"{}\"", size, value),
                          [=](std::string svg) { return WithRootAttribute(std::move(svg), size, value); }});
      }
    }
  } else {
    // Which of the fitting values: the same when the spoil is made as when it is drawn.
    const auto slot = [number = dice()](Json& json, const auto& fits) -> std::optional<Slot> {
      std::vector<Slot> slots;
      Walk(json, slots);
      std::erase_if(slots, [&](const Slot& slot) { return !fits(*slot.holder, *slot.value); });
      if (slots.empty()) return std::nullopt;
      return slots[number % slots.size()];
    };
    const auto inSlot = [&](std::string how, auto fits, auto change) {
      spoils.push_back({file, std::move(how), InJson([=](Json& json) {
                          if (const auto found = slot(json, fits)) change(*found);
                        })});
    };
    inSlot(
        "a member removed", [](Json& holder, Json&) { return holder.is_object(); },
        [](const Slot& found) {
          for (auto entry = found.holder->begin(); entry != found.holder->end(); ++entry) {
            if (&*entry == found.value) return void(found.holder->erase(entry));
          }
        });
    inSlot(
        "a member of another type", [](Json&, Json&) { return true; },
        [](const Slot& found) { *found.value = OfAnotherType(*found.value); });
    inSlot(
        "an absurd number", [](Json&, Json& value) { return value.is_number(); },
        [sign = dice() % 2](const Slot& found) { *found.value = sign ? 1e12 : -1e12; });
  }
  Spoil spoil = pick(spoils);
  spoil.how += fmt::format(" (drawn case {})", number);
  return spoil;
}

// The player at level 3, past the redeem guide, starts the game with one of its files spoilt. Either the game
// does not start, saying so in one line that names the file, and keeps the saves as they were; or it plays:
// the HUD opens, each of its entries opens a page that can be left, two levels are won, the second with
// chests, no error is said twice, and it quits.
class SpoiltFiles : public Play, public testing::WithParamInterface<Spoil> {
 protected:
  void Check(const Spoil& spoil) {
    StoreLevel(3);
    StorePastTheGuide();
    Preferences::Save();
    const std::string shipped = Resources::Read(spoil.file);
    const std::string spoilt = spoil.apply(shipped);
    ASSERT_NE(spoilt, shipped) << "the spoil changes nothing";
    WriteAsset(spoil.file, spoilt);
    // From the store, as a new run finds it.
    engine.reset();
    Start();
    const auto before = Preferences::All();

    std::optional<std::string> fatal;
    try {
      Boot();
    } catch (const FatalError& failure) {
      fatal = failure.text;
    }
    if (fatal) return DoesNotStart(spoil, *fatal, before);
    Plays();
  }

  void DoesNotStart(const Spoil& spoil, const std::string& line,
                    const std::map<std::string, Preferences::Value>& before) {
    EXPECT_THAT(line, HasSubstr("The game cannot start: " + spoil.file + ": "));
    EXPECT_EQ(line.find('\n'), line.npos);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "one line, and only one";
    engine.reset();
    Start();
    EXPECT_EQ(Preferences::All(), before) << "the saves are as they were";
  }

  void Plays() {
    Await("the main scene", [] { return Scenes::Current() == "MainScene"; });
    Step(2);
    Said();
    ASSERT_TRUE(IsOpen("MainView"));
    LeaveEveryDialog();
    for (const char* entry : {"_setbtn", "_shop", "_rdeem", "_skins", "_spin", "_card", "_gold", "_dimond"}) {
      const std::string path = std::string("MainView/") + entry;
      const ui::Widget* widget = FindShown(path);
      if (!widget || !IsReachable(*widget)) continue;
      Tap(path);
      Run(1);
      // The counters of gold and diamonds lead to the redeem area, and show the wallet while it is closed.
      const bool isCounter = path.ends_with("_gold") || path.ends_with("_dimond");
      EXPECT_EQ(SDialogManager::hasAnyDialog(), !isCounter || XRedeemHelper::isRedeemOffered())
          << entry << " opens nothing";
      LeaveEveryDialog();
      Said();
    }
    ASSERT_EQ(Level(), 3);
    PlayOnTo(4);
    ASSERT_TRUE(GameMgr::Get().DataMgr.IsAwardLevel()) << "the second level ends in chests";
    WinLevel();
    AwaitDialog("BounsView");
    PlayOnTo(5);
    Said();
    engine->Quit();
    Said();
  }

  // Takes the errors said so far; none may be said twice.
  void Said() {
    for (const std::string& error : TakeErrors())
      EXPECT_TRUE(said_.insert(error).second) << "said again: " << error;
  }

  void LeaveEveryDialog() {
    Play::LeaveEveryDialog([this] { LeaveTopDialog(); });
  }

  void LeaveTopDialog() {
    const std::string dialog = SDialogManager::OpenNames().back();
    // The wheel's first spin is shown by a hand, and must be taken.
    if (dialog == "SpinActivityView" && FindShown("SpinActivityView/hand")) return AnswerPrompt();
    for (const char* name :
         {"btnClose", "closeButton", "closebtn", "close_btn", "close", "_close", "_CloseBtn", "_roback",
          "btnBack", "back", "btnCancel", "noThanks", "_nothanks", "btnSubmitLater", "btnClaim", "_claim"}) {
      const ui::Widget* way = FindShown(dialog + "/" + name);
      if (way && IsReachable(*way)) return Tap(dialog + "/" + name);
    }
    throw std::runtime_error("There is no way out of " + dialog);
  }

 private:
  std::set<std::string> said_;
};

TEST_P(SpoiltFiles, EitherTheGameSaysWhichFileAndStopsOrItPlays) { Check(GetParam()); }

// Drawn from the files of a build's assets, which the engine of a test also reads.
std::vector<Spoil> Drawn() {
  constexpr int kCases = 100;
  EngineOptions options;
  options.saveFolder = std::filesystem::temp_directory_path() / fmt::format("plummet-draw-{}", getpid());
  options.drivenFrom = 0;
  std::vector<Spoil> drawn;
  {
    Engine engine(options);
    const auto kinds = FilesByKind();
    for (int number = 0; number < kCases; ++number) drawn.push_back(Draw(kinds, number));
  }
  std::filesystem::remove_all(options.saveFolder);
  return drawn;
}

INSTANTIATE_TEST_SUITE_P(Drawn, SpoiltFiles, testing::ValuesIn(Drawn()));

std::function<std::string(std::string)> Replaced(std::string from, std::string to) {
  return [=](std::string text) {
    const size_t at = text.find(from);
    return at == text.npos ? text : text.replace(at, from.size(), to);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Named, SpoiltFiles,
    testing::Values(
        Spoil{"Material/Black.json", "glow of the wrong type",
              InJson([](Json& json) { json["glow"] = "bright"; })},
        Spoil{"Game/Skins/smile.svg", "a bad height", Replaced("height=\"128\"", "height=\"-128\"")},
        Spoil{"uibundles/MainView/level_bar.json", "a member of the wrong type",
              InJson([](Json& json) { json["children"] = 5; })},
        Spoil{"uibundles/Background/plain.svg", "emptied", [](std::string) { return std::string(); }},
        Spoil{"Scenes/LoadingScene.json", "a null child",
              InJson([](Json& json) { json["children"][0] = nullptr; })},
        Spoil{"uibundles/General/coin.svg", "emptied", [](std::string) { return std::string(); }},
        Spoil{"uibundles/GetAwardView/award_way.json", "a member removed",
              InJson([](Json& json) { json.erase("children"); })},
        Spoil{"uibundles/BounsView/chest_choice.json", "a member of the wrong type",
              InJson([](Json& json) { json["children"][0]["fontSize"] = "big"; })},
        Spoil{"uibundles/Evaluate/rating.json", "cut short", Half},
        Spoil{"uibundles/XCommon/game_icon.json", "a size of [240, {}]", InJson([](Json& json) {
                json["size"] = Json::array({240, Json::object()});
              })},
        Spoil{"jsonmeta/Level_3.json", "a radius of -1e12", InJson([](Json& json) { json["rad"] = -1e12; })},
        Spoil{"Game/Prop/Piece.json", "components [1, 2]", InJson([](Json& json) {
                json["components"] = Json::array({1, 2});
              })},
        Spoil{"Scenes/MainScene.json", "without its Game child", InJson([](Json& json) {
                auto& children = json["children"];
                for (auto child = children.begin(); child != children.end(); ++child) {
                  if ((*child)["name"] == "Game") return void(children.erase(child));
                }
              })},
        Spoil{"Game/Effect/Dirt.json", "replaced by text",
              [](std::string) { return std::string("Dirt, lots of it"); }},
        Spoil{"jsonmeta/game_core_config.json", "goldConfig emptied",
              InJson([](Json& json) { json["goldConfig"] = Json::array(); })},
        // A table that another package's items are made from.
        Spoil{"uibundles/PartnerArt/package.json", "roles of another type",
              InJson([](Json& json) { json["tables"]["roles"] = Json::object(); })},
        Spoil{"uibundles/XCommon/skin_frame.json", "without the item it is made from",
              InJson([](Json& json) { json.erase("item"); })},
        Spoil{"Game/Box/baoxiang.json", "without the clip that a chest plays when opened",
              InJson([](Json& json) { json["components"]["Animator"]["clips"].erase("baoxiang"); })}));

}  // namespace
}  // namespace plummet

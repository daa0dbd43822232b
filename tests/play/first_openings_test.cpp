#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "play/driven_program.h"
#include "play/play.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

// How unlike its still a widget may be before it counts as missing: the share of its pixels that are far
// apart. A still is smoothed, so edges differ a little everywhere.
constexpr int kFarApart = 64;
constexpr double kMissingShare = 0.2;
constexpr int kLeastPixels = 60;
// The frames of an opening that are looked at: the zoom takes about 23.
constexpr int kOpeningFrames = 26;

struct Region {
  std::string name;
  Rect box;
};

// The leaves of a node that show a text or a picture, with enough alpha, all ancestors' included, to see.
void CollectShown(const Json& node, float alpha, std::vector<Region>& into) {
  alpha *= node["alpha"].get<float>();
  if (alpha < 0.6f) return;
  const Json& rect = node["rect"];
  const bool shows = !node["text"].get<std::string>().empty() || !node["icon"].get<std::string>().empty();
  if (shows && node["children"].empty()) {
    into.push_back({node["name"], {{rect[0], rect[1]}, {rect[2], rect[3]}}});
  }
  for (const Json& child : node["children"]) CollectShown(child, alpha, into);
}

const Json* FindNode(const Json& node, const std::string& name) {
  if (node["name"] == name) return &node;
  for (const Json& child : node["children"]) {
    if (const Json* found = FindNode(child, name)) return found;
  }
  return nullptr;
}

// What of the regions a frame left out that its still shows.
std::vector<std::string> Missing(const Image& frame, const Image& still, const std::vector<Region>& regions) {
  std::vector<std::string> missing;
  for (const Region& region : regions) {
    const Int2 first = glm::max(Int2(glm::round(region.box.position)), 0);
    const Int2 end = glm::min(Int2(glm::round(region.box.End())), frame.size);
    int far = 0, all = 0;
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x, ++all) {
        const Pixel a = frame.pixels[y * frame.size.x + x], b = still.pixels[y * still.size.x + x];
        const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        far += apart > kFarApart;
      }
    }
    if (all >= kLeastPixels && far > kMissingShare * all)
      missing.push_back(fmt::format("{} ({:.0f}% unlike)", region.name, 100.0 * far / all));
  }
  return missing;
}

// plummet-drive from outside: each screen opened for the first time, each frame of its opening as it was
// shown beside a still of the same moment. A still makes every picture that it shows, which would help the
// frames after it, so the stills come from a second copy of the run, which gets the same commands in step.
class FirstOpenings : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    StorePastTheGuide();
    Preferences::Save();
    engine.reset();
  }

  struct Pair {
    Pair(const fs::path& played, const fs::path& stills)
        : played(played, kArguments), stills(stills, kArguments) {}

    Json Send(const Json& command) {
      Json answer = played.Send(command);
      EXPECT_EQ(answer, stills.Send(command)) << command.dump();
      return answer;
    }

    static constexpr const char* kArguments = "--save-dir save --seed 3 --time 1767268800";
    DrivenProgram played, stills;
  };

  // A run of its own from the stored saves, in each of two folders.
  Pair NewRun(const std::string& name) {
    const fs::path played = scratch / (name + "-played"), stills = scratch / (name + "-stills");
    for (const fs::path& folder : {played, stills}) {
      fs::create_directories(folder);
      fs::copy(options.saveFolder, folder / "save", fs::copy_options::recursive);
    }
    return {played, stills};
  }

  static std::set<std::string> Screens(const Json& state) {
    std::set<std::string> names;
    for (const char* list : {"dialogs", "views"}) {
      for (const Json& name : state[list]) names.insert(name);
    }
    return names;
  }

  // Drawing each frame, until a screen that was not there opens; its name.
  static std::string AwaitNewScreen(Pair& run, const std::set<std::string>& before) {
    for (int frame = 0; frame < 120; ++frame) {
      run.Send({{"do", "step"}, {"draw", true}});
      for (const std::string& name : Screens(run.Send({{"do", "state"}}))) {
        if (!before.contains(name)) return name;
      }
    }
    ADD_FAILURE() << "no screen opened";
    return "";
  }

  // From the frame that shows the screen first, each frame of its opening against its still.
  void ExpectWholeOpening(Pair& run, const std::string& screen, const std::string& name) {
    for (int frame = 1; frame <= kOpeningFrames; ++frame) {
      if (frame > 1) run.Send({{"do", "step"}, {"draw", true}});
      const Json ui = run.played.Send({{"do", "ui"}})["root"];
      const fs::path shot = scratch / fmt::format("{}-{}.png", name, frame),
                     still = scratch / fmt::format("{}-{}-still.png", name, frame);
      run.played.Send({{"do", "shot"}, {"file", shot}, {"last", true}});
      run.stills.Send({{"do", "shot"}, {"file", still}});
      const Json* node = FindNode(ui, screen);
      ASSERT_TRUE(node) << screen << " is not in the tree at frame " << frame;
      std::vector<Region> regions;
      CollectShown(*node, 1, regions);
      if (frame == 1) continue;
      const auto missing = Missing(Image::Decode(*ReadFile(shot)), Image::Decode(*ReadFile(still)), regions);
      EXPECT_THAT(missing, testing::IsEmpty()) << screen << " at frame " << frame << " of its opening";
      fs::remove(shot);
      fs::remove(still);
    }
  }

  static Vec2 CenterOf(const Json& ui, const std::string& name) {
    const Json* node = FindNode(ui, name);
    if (!node) throw std::runtime_error(name + " is not on the screen");
    const Json& rect = (*node)["rect"];
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
  }
};

TEST_F(FirstOpenings, EveryScreenOfTheHudIsWholeFromTheFirstFrameOfItsOpening) {
  for (const char* button : {"_shop", "_spin", "_setbtn", "_rdeem", "_skins", "_card"}) {
    SCOPED_TRACE(button);
    Pair run = NewRun(button);
    run.Send({{"do", "step"}, {"frames", 600}, {"draw", true}});
    const Json state = run.Send({{"do", "state"}});
    ASSERT_EQ(state["scene"], "MainScene");
    ASSERT_EQ(state["dialogs"], Json::array());
    const Vec2 at = CenterOf(run.Send({{"do", "ui"}})["root"], button);
    run.Send({{"do", "down"}, {"x", at.x}, {"y", at.y}});
    run.Send({{"do", "step"}, {"draw", true}});
    run.Send({{"do", "up"}});
    const std::string screen = AwaitNewScreen(run, Screens(state));
    ExpectWholeOpening(run, screen, button);
  }
}

// The first level played to its end by the finger, as a player would: holding over white, letting go over
// black.
TEST_F(FirstOpenings, TheLevelsEndIsWholeFromTheFirstFrameOfItsOpening) {
  Pair run = NewRun("end");
  run.Send({{"do", "step"}, {"frames", 600}, {"draw", true}});
  const std::set<std::string> before = Screens(run.Send({{"do", "state"}}));
  bool down = false;
  for (int frame = 0; frame < 6000; ++frame) {
    const Json state = run.Send({{"do", "state"}});
    const auto screens = Screens(state);
    const auto opened =
        std::ranges::find_if(screens, [&](const std::string& name) { return !before.contains(name); });
    if (opened != screens.end()) {
      ASSERT_FALSE(state["ball"]["dead"].get<bool>()) << "the ball broke";
      return ExpectWholeOpening(run, *opened, "end");
    }
    if (const bool hold = state["under"] == "white"; hold != down) {
      run.Send({{"do", hold ? "down" : "up"}, {"x", 270}, {"y", 600}});
      down = hold;
    }
    run.Send({{"do", "step"}, {"draw", true}});
  }
  FAIL() << "the level did not end";
}

}  // namespace
}  // namespace plummet

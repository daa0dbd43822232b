// plummet-bench: plays the real game off screen at 540 x 960, by touches, and prints what its frames cost.
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <set>

#include "app/boot.h"
#include "app/summary.h"
#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/saves/stored_text.h"
#include "platform/automation/ui_queries.h"
#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/engine/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "redeem/presenter/redeem_data.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

// One run of the game from a fresh save, past the newcomer's guide.
class Run {
 public:
  // Hears what a frame cost, and the state that it left.
  using EachFrame = std::function<void(double millis, const Json& state)>;

  // `level` replaces the first level's document.
  explicit Run(bool draws, const std::string& level = "") : draws_(draws) {
    std::string folder = fs::temp_directory_path() / "plummet-bench-XXXXXX";
    folder_ = mkdtemp(folder.data());
    fs::create_directories(folder_ / "jsonmeta");
    if (!level.empty()) WriteFile(folder_ / "jsonmeta/Level_1.json", level);
    engine_.emplace(
        EngineOptions{.saveFolder = folder_, .assetFolders = {folder_}, .seed = 1, .drivenFrom = 1767268800});
    const XRedeemData guided{.version = 3,
                             .guideId = 3008,
                             .isReceiveGuideVal = true,
                             .selectGameList = {{}, RedeemGameType::ML, {}}};
    StoreText(fmt::format("__Option_{}", XRedeemData::kFullName), Record::ToText(guided));
    Boot();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    engine_.reset();
    fs::remove_all(folder_);
  }

  double Step() {
    const auto start = Clock::now();
    engine_->Frame();
    updateMillis_ = MillisSince(start);
    if (draws_) engine_->Draw();
    return MillisSince(start);
  }

  // What the last step spent on the frame's logic, drawing aside.
  double UpdateMillis() const { return updateMillis_; }

  void WaitOutLoading() {
    while (Scenes::Current() != "MainScene") Step();
    Idle(60);
  }

  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }

  // The median frame while the ball bounces under the HUD.
  double ReadyFrame() {
    std::vector<double> millis(600);
    std::ranges::generate(millis, [this] { return Step(); });
    return Percentile(millis, 0.5);
  }

  // Taps the widget, and runs a second, or `frames`, for whatever that opens or closes.
  void Tap(std::string_view path, const EachFrame& each, int frames = 60) {
    const Vec2 center = CenterOf(Shown(path));
    for (int frame = 0; frame < frames; ++frame) {
      Finger(frame == 0 ? std::optional(center) : std::nullopt);
      const double millis = Step();
      each(millis, Summary());
    }
  }

  // Holds over white, lets go over black, and takes whatever a screen offers.
  void PlayTo(int level, const EachFrame& each) {
    constexpr int64_t kGiveUpFrame = 200'000;
    for (Json state = Summary(); state["level"] < level;) {
      if (Time::Frame() > kGiveUpFrame) throw std::runtime_error("stuck in " + state.dump());
      Finger(Target(state));
      const double millis = Step();
      state = Summary();
      each(millis, state);
    }
  }

 private:
  std::optional<Vec2> Target(const Json& state) const {
    if (Time::Frame() % 30 == 0) {
      if (Application::Get().pointer.isDown && (!state["dialogs"].empty() || state["views"].size() > 1))
        return {};
      for (const char* path :
           {"HybridView/btnClaim", "GetAwardView/claim", "EvaluateDialog/btnClose", "GameOverView/_nothanks",
            "SettleView/_restart", "TimeLimitView/go", "TimeLimitFinshView/claim", "玩法提示2"}) {
        if (const auto* button = FindShown(path); button && IsReachable(*button)) return CenterOf(*button);
      }
      for (const Json& chest : state["chests"]) return Vec2(chest["x"], chest["y"]);
    }
    const bool safe =
        state["under"] == "white" || (state["under"] == "black" && state["ball"]["power"] == true);
    if (safe && state["dialogs"].empty() && WidgetIsInputArea()) return kInputArea;
    return {};
  }

  static bool WidgetIsInputArea() {
    const auto* area = FindShown("MainView/_clickarea");
    return area && IsReachable(*area);
  }

  void Finger(std::optional<Vec2> target) {
    const Pointer& pointer = Application::Get().pointer;
    if (pointer.isDown && target != pointer.position)
      engine_->Touch({PointerEvent::Kind::Up, pointer.position});
    if (!pointer.isDown && target) engine_->Touch({PointerEvent::Kind::Down, *target});
  }

  static constexpr Vec2 kInputArea{270, 600};

  bool draws_;
  double updateMillis_ = 0;
  fs::path folder_;
  std::optional<Engine> engine_;
};

void Report(std::string_view measure, double value, std::string_view unit) {
  fmt::print("{:<52}{:>9.2f} {}\n", measure, value, unit);
}

// A frame among the slowest, and what it was busy with.
struct SlowFrame {
  double millis;
  double updateMillis;
  int64_t frame;
  Json state;
};

// Keeps the few slowest frames, the slowest first.
void Keep(std::vector<SlowFrame>& slowest, SlowFrame frame) {
  constexpr size_t kKept = 8;
  if (slowest.size() == kKept && frame.millis <= slowest.back().millis) return;
  const auto place =
      std::ranges::find_if(slowest, [&](const SlowFrame& kept) { return kept.millis < frame.millis; });
  slowest.insert(place, std::move(frame));
  if (slowest.size() > kKept) slowest.pop_back();
}

// Watches for screens that open for the first and the second time, and compares the worst of the frames
// that follow each opening with the median of those before: a driver that builds code for a new mix, or a
// picture made in the frame, stalls it.
class FirstOpenings {
 public:
  static constexpr size_t kBefore = 60;
  static constexpr int kAfter = 90;

  void Note(double millis, const Json& state) {
    std::set<std::string> now;
    for (const char* list : {"views", "dialogs"}) {
      for (const Json& name : state[list]) now.insert(name);
    }
    for (const std::string& name : now) {
      if (shown_.contains(name)) continue;
      const int time = ++openings_[name];
      if (started_ && time <= 2) {
        if (time == 1) order_.push_back(name);
        measured_.push_back({name, time, Percentile({before_.begin(), before_.end()}, 0.5)});
      }
    }
    shown_ = std::move(now);
    started_ = true;
    for (Opening& opening : measured_) {
      if (opening.frames++ < kAfter) opening.worst = std::max(opening.worst, millis);
    }
    before_.push_back(millis);
    if (before_.size() > kBefore) before_.pop_front();
  }

  // One line for each screen: its first opening, and its second beside it.
  void Report() const {
    for (const std::string& name : order_) {
      const auto figures = [&](int time) -> std::string {
        const auto opening = std::ranges::find_if(
            measured_, [&](const Opening& each) { return each.name == name && each.time == time; });
        if (opening == measured_.end()) return "none";
        return fmt::format("{:.2f} x ({:.2f} ms against {:.2f})", opening->worst / opening->median,
                           opening->worst, opening->median);
      };
      fmt::print("{:<52}{:>40}   second: {}\n", name + " opened first, worst to median", figures(1),
                 figures(2));
    }
  }

 private:
  struct Opening {
    std::string name;
    int time;  // 1 for the first opening
    double median;
    double worst = 0;
    int frames = 0;
  };

  bool started_ = false;
  std::set<std::string> shown_;
  std::map<std::string, int> openings_;
  std::vector<std::string> order_;
  std::deque<double> before_;
  std::vector<Opening> measured_;
};

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void MeasureDrawnPlay() {
  const auto launch = Clock::now();
  Run run(true);
  run.Step();
  Report("launch to the first drawn frame", MillisSince(launch), "ms");
  run.WaitOutLoading();
  Report("a drawn frame, ready state with the HUD", run.ReadyFrame(), "ms");

  std::vector<double> all, power;
  std::vector<SlowFrame> slowest;
  FirstOpenings openings;
  const auto note = [&](double millis, const Json& state) {
    openings.Note(millis, state);
    all.push_back(millis);
    if (state["ball"].is_object() && state["ball"]["power"] == true) power.push_back(millis);
    Keep(slowest, {millis, run.UpdateMillis(), Time::Frame(), state});
  };
  run.PlayTo(11, note);
  openings.Report();
  Report("peak memory over ten levels", PeakMebibytes(), "MiB");
  for (const char* button :
       {"_setbtn", "_CloseBtn", "_shop", "_roback", "_rdeem", "btnBack", "_skins", "btnBack", "_spin"}) {
    run.Idle(120);
    run.Tap(button, note);
  }
  Report("a drawn frame of play, median", Percentile(all, 0.5), "ms");
  Report("a drawn frame in power mode, 99th percentile", Percentile(power, 0.99), "ms");
  const Json& worst = slowest.front().state;
  Report("the worst frame in play", slowest.front().millis,
         fmt::format("ms (level {}, dialogs {})", worst["level"].dump(), worst["dialogs"].dump()));
  for (const SlowFrame& slow : slowest) {
    fmt::print("  frame {:>6}: {:6.2f} ms, {:6.2f} of them before drawing; level {}, views {}, dialogs {}\n",
               slow.frame, slow.millis, slow.updateMillis, slow.state["level"].dump(),
               slow.state["views"].dump(), slow.state["dialogs"].dump());
  }
}

// Each dialog of the HUD, opened first thing in a run of its own, as a player who just installed the game
// would, and then once more, after it was closed.
void MeasureFirstOpenings() {
  for (const char* button : {"_shop", "_spin", "_setbtn", "_rdeem", "_skins", "_card"}) {
    Run run(true);
    run.WaitOutLoading();
    FirstOpenings openings;
    const auto note = [&](double millis, const Json& state) { openings.Note(millis, state); };
    for (const bool again : {false, true}) {
      // The closing is over well before the frames that the second opening is measured against.
      if (again) SDialogManager::CloseAllDialog();
      const size_t idle = again ? 2 * FirstOpenings::kBefore : FirstOpenings::kBefore;
      for (size_t frame = 0; frame <= idle; ++frame) note(run.Step(), Summary());
      run.Tap(button, note, FirstOpenings::kAfter);
    }
    openings.Report();
  }
}

double ReadyFrameWith(int rings) {
  Run run(
      true,
      fmt::format(
          R"({{"angle": 1, "rad": -3, "rotatespeed": 1.5, "anglediff": 4, "bumpheight": 0.4, "blockdownspeed": 0.004,
    "pushdownspeed": 0.3, "blockconfigX": [4], "blockconfigY": [1], "blockconfigZ": [{}]}})",
          rings));
  run.WaitOutLoading();
  return run.ReadyFrame();
}

void MeasureUndrawnPlay() {
  Run run(false);
  run.WaitOutLoading();
  double spent = 0, played = 0;
  run.PlayTo(11, [&](double millis, const Json&) {
    spent += millis;
    played += 1000.0 / 60;
  });
  Report("play without drawing", played / spent, "x real time");
}

}  // namespace
}  // namespace plummet

int main() try {
  using namespace plummet;
  RedirectLog([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
  });
  MeasureDrawnPlay();
  MeasureFirstOpenings();
  Report("a 150-ring tower against a 26-ring one", ReadyFrameWith(150) / ReadyFrameWith(26), "x");
  MeasureUndrawnPlay();
} catch (const std::exception& failure) {
  fmt::print(stderr, "plummet-bench: {}\n", failure.what());
  return 1;
}

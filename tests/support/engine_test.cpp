#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/core/time.h"

namespace plummet {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
  setenv("TZ", "UTC", 1);
  tzset();
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);

  std::string folder = fs::temp_directory_path() / "plummet-test-XXXXXX";
  scratch = mkdtemp(folder.data());
  options.saveFolder = scratch / "save";
  options.assetFolders = {scratch / "assets"};
  options.seed = 1;
  options.drivenFrom = kStartTime;

  Journal::Keep(true);
  RedirectLog([this](LogLevel, std::string_view text) { log_.emplace_back(text); });
}

EngineTest::~EngineTest() {
  engine.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged that the test did not expect";
  RedirectLog(nullptr);
  fs::remove_all(scratch);
}

void EngineTest::Start() {
  engine.reset();
  engine = std::make_unique<Engine>(options);
  OnStarted();
}

void EngineTest::KillAndRestart(int64_t secondsAway) {
  options.drivenFrom = Time::UnixMillis() / 1000 + secondsAway;
  Start();
}

void EngineTest::QuitAndRestart(int64_t secondsAway) {
  engine->Quit();
  KillAndRestart(secondsAway);
}

void EngineTest::Pause() { engine->Pause(); }

void EngineTest::Resume(double secondsAway) {
  Time::Skip(secondsAway);
  engine->Resume();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine->Frame();
    if (draws) engine->Draw();
  }
}

void EngineTest::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  for (const double limit = Time::Now() + limitSeconds; !done(); Step()) {
    if (Time::Now() >= limit) return false;
  }
  return true;
}

void EngineTest::Press(Vec2 at) {
  engine->Touch({PointerEvent::Kind::Down, at});
  Step();
}

void EngineTest::Drag(Vec2 to) {
  engine->Touch({PointerEvent::Kind::Move, to});
  Step();
}

void EngineTest::Release() {
  engine->Touch({PointerEvent::Kind::Up, Application::Get().pointer.position});
  Step();
}

void EngineTest::TapAt(Vec2 at) {
  Press(at);
  Release();
}

void EngineTest::WriteAsset(const std::string& name, const std::string& content) {
  const fs::path path = scratch / "assets" / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  // A build with a key would pass over a loose document for the one in its bundle.
  const fs::path catalogue = scratch / "assets/AssetBuildResult.json";
  if (name.starts_with("jsonmeta/") && !fs::exists(catalogue)) std::ofstream(catalogue) << "{}";
}

std::vector<Journal::Entry> EngineTest::TakeEvents(Journal::Entry::Kind kind) {
  for (auto& entry : Journal::Take()) events_.push_back(std::move(entry));
  std::vector<Journal::Entry> taken;
  std::erase_if(events_, [&](const Journal::Entry& entry) {
    if (entry.kind == kind) taken.push_back(entry);
    return entry.kind == kind;
  });
  return taken;
}

void EngineTest::ForgetEvents() {
  events_ = TakeEvents(Journal::Entry::Kind::Error);
  log_ = std::vector<std::string>();
}

std::vector<std::string> EngineTest::TakeTexts(Journal::Entry::Kind kind) {
  std::vector<std::string> texts;
  for (const auto& entry : TakeEvents(kind)) texts.push_back(entry.text);
  return texts;
}

}  // namespace plummet

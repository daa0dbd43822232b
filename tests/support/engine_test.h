#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/journal.h"
#include "platform/engine/engine.h"

namespace plummet {

// A driven engine with a fresh save folder and a scratch asset folder, in UTC. A test fails on any logged
// error that it did not take with TakeErrors.
class EngineTest : public testing::Test {
 protected:
  static constexpr int64_t kStartTime = 1767268800;  // 2026-01-01 12:00 UTC

  EngineTest();
  ~EngineTest() override;
  void SetUp() override { Start(); }

  // Makes the engine from `options`, then calls OnStarted.
  void Start();
  // What a fixture adds to every start, restarts included.
  virtual void OnStarted() {}
  // The device clock carries on over both, plus the time away.
  void KillAndRestart(int64_t secondsAway = 0);
  void QuitAndRestart(int64_t secondsAway = 0);
  void Pause();
  void Resume(double secondsAway = 0);

  void Step(int frames = 1);
  void Run(double seconds);
  // False when the time ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30);

  // The finger, in window pixels. Each runs the frame in which it acts.
  void Press(Vec2 at);
  void Drag(Vec2 to);
  void Release();
  void TapAt(Vec2 at);

  // Puts a file where the engine finds it before the game's own.
  void WriteAsset(const std::string& name, const std::string& content);

  std::vector<std::string> TakeErrors() { return TakeTexts(Journal::Entry::Kind::Error); }
  // The journal's entries of one kind since they were last taken.
  std::vector<Journal::Entry> TakeEvents(Journal::Entry::Kind kind);
  std::vector<std::string> TakeSounds() { return TakeTexts(Journal::Entry::Kind::Sound); }
  // Frees all but the errors, and the log, which would grow without end in a long run.
  void ForgetEvents();
  const std::vector<std::string>& LogLines() const { return log_; }

  std::filesystem::path scratch;
  EngineOptions options;
  // Each frame is drawn too, as on a screen.
  bool draws = false;
  std::unique_ptr<Engine> engine;

 private:
  std::vector<std::string> TakeTexts(Journal::Entry::Kind kind);

  std::vector<Journal::Entry> events_;
  std::vector<std::string> log_;
};

}  // namespace plummet

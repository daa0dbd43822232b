/*
 * Turns lines of JSON into calls on the engine and the game. Answer parses a line and gives it to
 * Run, which picks the action by its "do" field and returns either a result to merge or null.
 * Frames advance only through the step command, so input sent between steps waits for the caller
 * to ask for more. The helpers above the class check arguments and throw, and Answer turns what
 * they throw into an error reply.
 */
#include "platform/automation/driver.h"

#include <nlohmann/json.hpp>

#include "platform/core/data/record.h"
#include "platform/core/journal.h"
#include "platform/core/time.h"
#include "platform/native/stand_in.h"
#include "platform/render/display.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"

namespace plummet {
namespace {

template <class T>
T Checked(const Json& json) {
  T value{};
  Record::Read(json, value);
  return value;
}

// Throws with the field's name, so that the reply tells the caller what to add.
const Json& Required(const Json& command, const std::string& name) {
  if (!command.contains(name)) throw std::runtime_error("\"" + name + "\" is missing");
  return command[name];
}

template <class T>
T Optional(const Json& command, const std::string& name, T fallback) {
  // The fallback covers only an absent field; one that is present is still read as T.
  return command.contains(name) ? Checked<T>(command[name]) : fallback;
}

PointerEvent Finger(PointerEvent::Kind kind, const Json& command) {
  // A finger is lifted where it is, unless told otherwise.
  if (kind == PointerEvent::Kind::Up && !command.contains("x"))
    return {kind, Application::Get().pointer.position};
  return {kind, {Checked<float>(Required(command, "x")), Checked<float>(Required(command, "y"))}};
}

Json Described(const Journal::Entry& entry) {
  using enum Journal::Entry::Kind;
  // The arguments are held as JSON text and parsed here, so they nest in the answer as values and
  // not as a quoted string.
  if (entry.kind == Native)
    return {{"kind", "native"}, {"method", entry.text}, {"args", Json::parse(entry.args)}};
  if (entry.kind == Sound) return {{"kind", "sound"}, {"name", entry.text}};
  if (entry.kind == Vibrate) return {{"kind", "vibrate"}, {"ms", entry.ms}};
  // Any kind not matched above is described as an error, so a new kind needs its own line before
  // this one.
  return {{"kind", "error"}, {"text", entry.text}};
}

Json TakeEvents() {
  Json events = Json::array();
  for (const auto& entry : Journal::Take()) events.push_back(Described(entry));
  return events;
}

Preferences::Value ToPreference(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // The way a number is written decides its type: 2.0 is stored as a float, 2 as an int.
  if (value.is_number_float()) return Checked<float>(value);
  return Checked<int>(value);
}

void WritePreferences(const Json& changes) {
  if (!changes.is_object()) throw std::runtime_error("\"set\" must be an object");
  // All values are converted before the first is stored, so one bad value leaves every preference
  // as it was.
  std::map<std::string, Preferences::Value> checked;
  for (const auto& [key, value] : changes.items()) checked[key] = ToPreference(value);
  for (const auto& [key, value] : checked) Preferences::Set(key, value);
  Preferences::Save();
}

Json ReadPreferences() {
  Json all = Json::object();
  for (const auto& entry : Preferences::All())
    std::visit([&](const auto& value) { all[entry.first] = value; }, entry.second);
  return all;
}

double SecondsAway(const Json& command) {
  // In seconds: 3.2e9 is a little over 101 years.
  constexpr double kCentury = 3.2e9;
  const double seconds = Optional(command, "seconds", 0.0);
  if (seconds < 0 || seconds > kCentury) throw std::runtime_error("\"seconds\" is out of range");
  return seconds;
}

}  // namespace

Driver::Driver(Engine& engine, Game game) : engine_(engine), game_(std::move(game)) {
  Journal::Keep(true);
  SceneObject& host = SceneObject::Create("[Driver]");
  // The agent must outlive scene changes, since the driver uses it for the whole run.
  host.KeepAcrossScenes();
  agent_ = host.Add<AutomationAgent>();
}

std::string Driver::Answer(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    // A null result leaves the answer as plain "ok". Otherwise its fields are added beside it.
    if (const Json result = Run(Json::parse(line)); !result.is_null()) answer.update(result);
  } catch (const std::exception& failure) {
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  // Text that is not valid UTF-8 gets replacement characters; the strict handler would throw here,
  // outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::Run(const Json& command) {
  const auto action = Checked<std::string>(Required(command, "do"));
  if (action == "step") return Step(Optional(command, "frames", 1), Optional(command, "draw", false));
  if (action == "ui") return {{"root", agent_->ReadUi()}};
  if (action == "state") return game_.describe();
  if (action == "events") return {{"events", TakeEvents()}};
  if (action == "prefs") {
    // Writing comes first, so the reply already shows the new values.
    if (command.contains("set")) WritePreferences(command["set"]);
    return {{"prefs", ReadPreferences()}};
  }

  if (action == "down") {
    engine_.Touch(Finger(PointerEvent::Kind::Down, command));
  } else if (action == "move") {
    engine_.Touch(Finger(PointerEvent::Kind::Move, command));
  } else if (action == "up") {
    engine_.Touch(Finger(PointerEvent::Kind::Up, command));
  } else if (action == "type") {
    agent_->Type(Checked<std::string>(Required(command, "text")), Optional(command, "submit", false));
  } else if (action == "device") {
    StandIn::Get().Patch(Required(command, "set").dump());
  } else if (action == "pause") {
    engine_.Pause();
  } else if (action == "resume") {
    // The time away is checked and skipped before the engine resumes, so the clock has already
    // moved when it does.
    Time::Skip(SecondsAway(command));
    engine_.Resume();
  } else if (action == "shot") {
    // The file name is read first, so a command without one fails before any picture is taken.
    const auto file = Checked<std::string>(Required(command, "file"));
    (Optional(command, "last", false) ? engine_.LastFrame() : engine_.Screenshot()).SavePng(file);
  } else if (action == "quit") {
    Quit();
  } else {
    throw std::runtime_error("unknown command " + action);
  }
  return nullptr;
}

Json Driver::Step(int frames, bool draw) {
  if (frames < 0) throw std::runtime_error("\"frames\" must not be negative");
  // The flag is set before the call, so the game is booted at most once. Even a step of 0 frames
  // boots it.
  if (!std::exchange(booted_, true)) game_.boot();
  // A reference, so that the loop sees a quit requested during one of its own frames.
  const bool& quitRequested = Application::Get().quitRequested;
  // As on a phone, no frame runs in the background.
  for (int i = 0; i < frames && !quitRequested && !engine_.IsPaused(); ++i) {
    engine_.Frame();
    if (draw) engine_.Draw();
  }
  return {{"frame", Time::Frame()}, {"quit", quitRequested}};
}

void Driver::Quit() {
  // Both the quit command and outside callers come through here, and only the first reaches the
  // engine.
  if (!std::exchange(hasQuit_, true)) engine_.Quit();
}

}  // namespace plummet

/*
 * Turns a command line into a running engine and an exit status. The options are read and checked
 * in full before the engine is made, so a bad one leaves by an exception while there is nothing to
 * undo. The engine then lives for the length of the caller's function, and what that function
 * throws is reported in the same way as a bad option.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <ctime>
#include <random>

#include "platform/native/stand_in.h"
#include "platform/render/display.h"
#include "platform/storage/files.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 8192;
constexpr int64_t kLatestTime = 32503680000;  // the year 3000

// A relative XDG_DATA_HOME is passed over as if it were unset. HOME is needed only when that
// variable does not serve, and neither is looked at when --save-dir is given.
fs::path UsersSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "plummet";
  const char* home = std::getenv("HOME");
  if (!home) throw FatalError{"HOME is not set: name a folder with --save-dir"};
  return fs::path(home) / ".local/share/plummet";
}

Int2 ParseSize(const std::string& text) {
  Int2 size{0};
  char cross = 0;
  std::istringstream stream(text);
  // Reading the last number must also reach the end of the text, so "540x960" passes and
  // "540x960px" does not. A number too large for an int fails the stream.
  const bool read = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
  if (read && std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSide) return size;
  throw FatalError{fmt::format("--size: {} is not WIDTHxHEIGHT, each from 1 to {}", text, kLargestSide)};
}

std::string ReadDevicePatch(const std::string& file) {
  try {
    const auto patch = ReadFile(file);
    if (!patch) throw std::runtime_error("cannot be read");
    // Tries the patch on a profile that is thrown away, so that a bad one is reported with its
    // file's name before there is an engine. Launch applies the returned text for good.
    DeviceProfile().Patched(*patch);
    return *patch;
  } catch (const std::exception& failure) {
    throw FatalError{fmt::format("--device: {}: {}", file, failure.what())};
  }
}

// The default patch is an empty object, which as a merge patch changes nothing.
struct Settings {
  EngineOptions engine;
  std::string devicePatch = "{}";
};

// Nothing when help was asked for and given.
std::optional<Settings> ReadCommandLine(Program program, int argc, char** argv) {
  const std::map<std::string, Platform> platforms{
      {"android", Platform::Android}, {"iphone", Platform::IPhone}, {"editor", Platform::Editor}};
  std::string platform = "android", device, saves, assets, size = "540x960";
  // The driver starts from seed 0, so that its runs repeat unless --seed says otherwise; the
  // window draws a new seed each time.
  uint64_t seed = program == Program::Driver ? 0 : std::random_device()();
  int64_t time = std::time(nullptr);

  CLI::App command("Plummet: drive the ball down the tower, and keep off the black pieces.");
  command.add_option("--platform", platform, "What the engine reports")->check(CLI::IsMember(platforms));
  command.add_option("--device", device, "A JSON merge patch over the default device profile");
  command.add_option("--save-dir", saves, "Where the preferences live");
  command.add_option("--assets", assets, "A folder searched before the game's own")
      ->check(CLI::ExistingDirectory);
  command.add_option("--size", size, "The window's size in pixels, WxH");
  command.add_option("--seed", seed, "Seeds every random generator");
  // In the window program --time is an unknown option, and the parser refuses it.
  if (program == Program::Driver) {
    command.add_option("--time", time, "The Unix time at which the clocks start")
        ->check(CLI::Range(int64_t{0}, kLatestTime));
  }
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", command.help());
    return std::nullopt;
  }

  Settings settings;
  settings.engine.platform = platforms.at(platform);
  settings.engine.saveFolder = saves.empty() ? UsersSaveFolder() : fs::path(saves);
  // Without --assets the engine's own default for the folders stands.
  if (!assets.empty()) settings.engine.assetFolders = {assets};
  settings.engine.size = ParseSize(size);
  settings.engine.seed = seed;
  // Set for the driver only, from --time or else from the present time.
  if (program == Program::Driver) settings.engine.drivenFrom = time;
  if (!device.empty()) settings.devicePatch = ReadDevicePatch(device);
  return settings;
}

int Fail(std::string_view reason) {
  fmt::print(stderr, "plummet: {}\n", reason);
  return EXIT_FAILURE;
}

}  // namespace

int Launch(Program program, int argc, char** argv, const std::function<void(Engine&)>& run) {
  try {
    const auto settings = ReadCommandLine(program, argc, argv);
    if (!settings) return EXIT_SUCCESS;
    Engine engine(settings->engine);
    // Comes after the engine is made and before the game runs, so that the game sees the patched
    // device from its start.
    StandIn::Get().Patch(settings->devicePatch);
    // Before the game boots, so that a launch without a screen does not count as one.
    if (program == Program::Window) Display::Get();
    run(engine);
    return EXIT_SUCCESS;
  } catch (const FatalError& failure) {
    // FatalError has a handler of its own because it carries its message in `text`, not in what().
    return Fail(failure.text);
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}

}  // namespace plummet

/*
 * Runs plummet-drive as a separate process in the scratch folder and judges it by its exit status,
 * its answers and its log. Drive writes the commands to a file, waits for the program to end and
 * parses what it printed, one JSON value a line. The tests cover starts that must fail with a
 * single line and leave the saves as they were, bad commands that must not stop the program, and
 * two equal runs that must agree. The save folder outlasts a call of Drive, so later runs in a
 * test see what earlier ones stored.
 */
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/core/data/json_fwd.h"
#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Each file below a folder, or the file itself, with a digest of its bytes.
std::map<fs::path, size_t> Contents(const fs::path& path) {
  // A file that cannot be read counts as empty, so take digests only while the files are readable.
  const auto digest = [](const fs::path& file) {
    return std::hash<std::string>()(ReadFile(file).value_or(""));
  };
  if (!fs::is_directory(path)) return {{path, digest(path)}};
  std::map<fs::path, size_t> contents;
  for (const auto& entry : fs::recursive_directory_iterator(path))
    contents[entry.path()] = digest(entry.path());
  return contents;
}

// plummet-drive as a process of its own, the way outside scripts use it.
class Program : public EngineTest {
 protected:
  // The status is the exit code, or -1 when the shell did not exit normally. Each line of output
  // is one element of answers, in order, and the log is all that went to stderr.
  struct Outcome {
    int status;
    std::vector<Json> answers;
    std::string log;
  };

  // Leaves out the base class's set-up, so no engine in this process holds the saves that the
  // program is to use.
  void SetUp() override {}

  Outcome Drive(const std::string& arguments, const std::string& commands = "") {
    WriteFile(scratch / "in", commands);
    // The launcher stands right before the program, so it changes how that runs but not the cd
    // before it. The paths are relative to the scratch folder.
    const std::string line = "cd " + scratch.string() + " && " + launcher +
                             PLUMMET_DRIVE " --save-dir save " + arguments + " <in >out 2>log";
    const int status = std::system(line.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, *ReadFile(scratch / "log")};
    std::istringstream lines(*ReadFile(scratch / "out"));
    // Anything on stdout that is not JSON makes the parse throw and fails the test.
    for (std::string answer; std::getline(lines, answer);) outcome.answers.push_back(Json::parse(answer));
    return outcome;
  }

  // Put before the program, as in "setpriv ... ".
  std::string launcher;
};

TEST_F(Program, ABadOptionIsOneLineAndLeavesTheSavesAlone) {
  WriteFile(scratch / "broken.json", "{");
  WriteFile(scratch / "wrong.json", R"({"ads": {"outcome": "explode"}})");
  for (const char* arguments :
       {"--platform toaster", "--size 540", "--size 0x960", "--size 5x5x5", "--seed x", "--time -1",
        "--assets nowhere", "--device nowhere", "--device broken.json", "--device wrong.json", "--fly"}) {
    const Outcome outcome = Drive(arguments);
    EXPECT_EQ(outcome.status, 1) << arguments;
    // The pattern must match the whole log, so a second line fails it too.
    EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: [^\n]+\n")) << arguments;
    EXPECT_FALSE(std::filesystem::exists(options.saveFolder)) << arguments;
  }
}

TEST_F(Program, WithoutItsConfigurationItSaysSoAndSavesNothing) {
  WriteAsset("jsonmeta/game_core_config.json", "null");
  const Outcome outcome = Drive("--assets assets", R"({"do": "step"})");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: [^\n]+game_core_config[^\n]+\n"));
  // Runs again with the usual assets and the same saves: empty preferences show that the failed
  // run stored nothing.
  EXPECT_EQ(Drive("", R"({"do": "prefs"})").answers.at(0)["prefs"], Json::object());
}

TEST_F(Program, ASpoiltDeviceProfileIsNamed) {
  WriteFile(scratch / "cut.json", R"({"Is": {"NetworkOk": true,)");
  const std::map<std::string, std::string> cases{{"cut short", R"({"Is": {"NetworkOk": true, "LoadingRe)"},
                                                 {"of another type", R"({"ads": {"seconds": "soon"}})"},
                                                 {"not an object", "[]"}};
  for (const auto& [spoil, content] : cases) {
    WriteAsset("device.json", content);
    const Outcome outcome = Drive("--assets assets");
    EXPECT_EQ(outcome.status, 1) << spoil;
    EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: [^\n]*assets/device.json: [^\n]+\n")) << spoil;
  }
  // A patch given on the command line is reported under its option, unlike the profile among the
  // assets, which is reported by its path.
  const Outcome patched = Drive("--device cut.json");
  EXPECT_EQ(patched.status, 1);
  EXPECT_THAT(patched.log, testing::MatchesRegex("plummet: --device: cut.json: [^\n]+\n"));
}

TEST_F(Program, ASaveFolderThatCannotBeUsedIsOneLineAndIsLeftAlone) {
  // Root passes over permissions unless it gives up the power to.
  if (geteuid() == 0) launcher = "setpriv --bounding-set -dac_override,-dac_read_search ";
  const fs::path save = options.saveFolder;
  // ASSERT returns only from this lambda, not from the test, so after a failed preparation the
  // case still runs on.
  const auto saved = [&] { ASSERT_EQ(Drive("", R"({"do": "prefs", "set": {"level": 9}})").status, 0); };
  struct Case {
    const char* name;
    std::function<void()> make;
    fs::perms mode;
  };
  // Each case makes the folder first and is given its mode afterwards, since "unwritable" and
  // "read-only" folders could not be filled once the mode is set.
  const std::vector<Case> cases{
      {"a file", [&] { WriteFile(save, "not a folder"); }, fs::perms::owner_read | fs::perms::owner_write},
      {"unwritable", [&] { fs::create_directory(save); }, fs::perms::owner_read | fs::perms::owner_exec},
      {"unreadable", [&] { fs::create_directory(save); }, fs::perms::owner_write | fs::perms::owner_exec},
      {"read-only, holding a save", saved, fs::perms::owner_read | fs::perms::owner_exec},
      {"unreadable, holding a save", saved, fs::perms::owner_write | fs::perms::owner_exec},
      {"holding a save that is read-only",
       [&] {
         saved();
         // Here the folder allows everything and only the database inside refuses writing.
         fs::permissions(save / "preferences.db", fs::perms::owner_read);
       },
       fs::perms::owner_all},
  };
  for (const Case& folder : cases) {
    // The preparation may run the program itself, so the launcher is put aside for it and only the
    // run under test gives up root's power.
    const std::string runAs = std::exchange(launcher, "");
    folder.make();
    launcher = runAs;
    // Read before the mode is narrowed, because a folder without read permission cannot be listed.
    const auto before = Contents(save);
    fs::permissions(save, folder.mode);
    const Outcome outcome = Drive("", R"({"do": "step"})");
    // Full rights come back before the checks, which must list the folder, and before remove_all,
    // which must empty it.
    fs::permissions(save, fs::perms::owner_all);
    EXPECT_EQ(outcome.status, 1) << folder.name;
    EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: The save folder [^\n]*save [^\n]+\n"))
        << folder.name;
    EXPECT_EQ(Contents(save), before) << folder.name;
    fs::remove_all(save);
  }
}

TEST_F(Program, AFileThatTheGameCannotUseIsOneLineThatNamesItAndTheSavesStay) {
  // The first run leaves a save behind, so the last line can tell a kept save from one that was
  // emptied or written anew.
  const Json saved = Drive("", R"({"do": "prefs", "set": {"kept": "yes"}})").answers.at(0)["prefs"];
  WriteAsset("Material/Black.json", R"({"shader": "piece", "glow": "bright"})");
  const Outcome outcome = Drive("--assets assets", R"({"do": "step"})");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.log,
              testing::MatchesRegex("plummet: The game cannot start: Material/Black.json: [^\n]+\n"));
  EXPECT_EQ(Drive("", R"({"do": "prefs"})").answers.at(0)["prefs"], saved);
}

TEST_F(Program, ASecondCopyOnTheSameSavesLeaves) {
  // The engine in this process takes the save folder, which makes the program the second copy.
  Start();
  const Outcome outcome = Drive("");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.log, HasSubstr("Another copy"));
}

TEST_F(Program, ABadLineIsAnsweredAndTheDriverGoesOn) {
  const Outcome outcome = Drive("", R"(not json
    [1]
    {"do": "fly"}
    {"do": "step", "frames": -1}
    {"do": "step", "frames": "many"}
    {"do": "down", "x": 1}
    {"do": "type", "text": "nobody listens"}
    {"do": "prefs", "set": {"kept": "out", "bad": []}}
    {"do": "device", "set": {"Is": 3}}
    {"do": "resume", "seconds": -5}
    {"do": "shot", "file": "no/such/folder.png"}
    {"do": "shot", "file": "undrawn.png", "last": true}
    {"do": "prefs"})");
  EXPECT_EQ(outcome.status, 0);
  ASSERT_EQ(outcome.answers.size(), 13u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(outcome.answers[i]["ok"], false) << "line " << i;
  // The set with "bad" in it also held a valid "kept". Empty preferences show that such a command
  // is refused as a whole, not stored in part.
  EXPECT_EQ(outcome.answers.back().dump(), R"({"ok":true,"prefs":{}})");
}

TEST_F(Program, TheSameSeedTimeAndCommandsGiveTheSameAnswers) {
  // Seconds of 90000 are 25 hours, so the game comes back on a later day and the comparison takes
  // in whatever depends on the date.
  const std::string script = R"({"do": "device", "set": {"Is": {"AllowGameFun": false}}}
    {"do": "step", "frames": 420}
    {"do": "down", "x": 135, "y": 350}
    {"do": "step", "frames": 50}
    {"do": "state"}
    {"do": "up"}
    {"do": "pause"}
    {"do": "resume", "seconds": 90000}
    {"do": "step", "frames": 240}
    {"do": "ui"}
    {"do": "events"}
    {"do": "prefs"}
    {"do": "shot", "file": "shot.png"}
    {"do": "quit"})";
  const std::string arguments = "--seed 7 --time 1767268800 --size 270x480";
  const Outcome first = Drive(arguments, script);
  // Read now, because the second run writes to the same file.
  const auto picture = ReadFile(scratch / "shot.png");
  // Without this the second run would begin with the first one's progress and could not give equal
  // answers.
  std::filesystem::remove_all(options.saveFolder);
  const Outcome second = Drive(arguments, script);

  ASSERT_EQ(first.status, 0) << first.log;
  // Answers count from 0, so number 4 belongs to the "state" line: device, step, down and step
  // come before it.
  EXPECT_EQ(first.answers.at(4)["scene"], "MainScene");
  EXPECT_GT(first.answers.at(4)["wallet"]["Gold"], 0);
  EXPECT_EQ(Image::Decode(picture.value()).size, Int2(270, 480));
  // A plain truth check, so that a failure prints only the differences instead of both long lists.
  EXPECT_TRUE(first.answers == second.answers) << Json::diff(first.answers, second.answers);
  EXPECT_TRUE(picture == ReadFile(scratch / "shot.png"));
}

}  // namespace
}  // namespace plummet

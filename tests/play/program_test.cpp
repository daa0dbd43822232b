#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/core/data/json_fwd.h"
#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::HasSubstr;

// plummet-drive as a process of its own, the way outside scripts use it.
class Program : public EngineTest {
 protected:
  struct Outcome {
    int status;
    std::vector<Json> answers;
    std::string log;
  };

  void SetUp() override {}

  Outcome Drive(const std::string& arguments, const std::string& commands = "") {
    WriteFile(scratch / "in", commands);
    const std::string line =
        "cd " + scratch.string() + " && " PLUMMET_DRIVE " --save-dir save " + arguments + " <in >out 2>log";
    const int status = std::system(line.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, *ReadFile(scratch / "log")};
    std::istringstream lines(*ReadFile(scratch / "out"));
    for (std::string answer; std::getline(lines, answer);) outcome.answers.push_back(Json::parse(answer));
    return outcome;
  }
};

TEST_F(Program, ABadOptionIsOneLineAndLeavesTheSavesAlone) {
  WriteFile(scratch / "broken.json", "{");
  WriteFile(scratch / "wrong.json", R"({"ads": {"outcome": "explode"}})");
  for (const char* arguments :
       {"--platform toaster", "--size 540", "--size 0x960", "--size 5x5x5", "--seed x", "--time -1",
        "--assets nowhere", "--device nowhere", "--device broken.json", "--device wrong.json", "--fly"}) {
    const Outcome outcome = Drive(arguments);
    EXPECT_EQ(outcome.status, 1) << arguments;
    EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: [^\n]+\n")) << arguments;
    EXPECT_FALSE(std::filesystem::exists(options.saveFolder)) << arguments;
  }
}

TEST_F(Program, WithoutItsConfigurationItSaysSoAndSavesNothing) {
  WriteAsset("jsonmeta/game_core_config.json", "null");
  const Outcome outcome = Drive("--assets assets", R"({"do": "step"})");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.log, testing::MatchesRegex("plummet: [^\n]+game_core_config[^\n]+\n"));
  EXPECT_EQ(Drive("", R"({"do": "prefs"})").answers.at(0)["prefs"], Json::object());
}

TEST_F(Program, ASecondCopyOnTheSameSavesLeaves) {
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
  EXPECT_EQ(outcome.answers.back().dump(), R"({"ok":true,"prefs":{}})");
}

TEST_F(Program, TheSameSeedTimeAndCommandsGiveTheSameAnswers) {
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
  const auto picture = ReadFile(scratch / "shot.png");
  std::filesystem::remove_all(options.saveFolder);
  const Outcome second = Drive(arguments, script);

  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(first.answers.at(4)["scene"], "MainScene");
  EXPECT_GT(first.answers.at(4)["wallet"]["Gold"], 0);
  EXPECT_EQ(Image::Decode(picture.value()).size, Int2(270, 480));
  EXPECT_TRUE(first.answers == second.answers) << Json::diff(first.answers, second.answers);
  EXPECT_TRUE(picture == ReadFile(scratch / "shot.png"));
}

}  // namespace
}  // namespace plummet

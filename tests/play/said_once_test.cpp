#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "framework/app/dialogs/dialog_manager.h"
#include "platform/storage/resources.h"
#include "play/play.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/avatar_dialog.h"

namespace plummet {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A file that the game uses again and again, spoilt: what is wrong is said once, in a line that names the
// file or the part, however often the file is asked for.
class SaidOnce : public Play {
 protected:
  // Two levels, the second with chests, and the redeem area's pages, twice each.
  void PlayAndLook() {
    PlayOnTo(Level() + 2);
    for (int look = 0; look < 2; ++look) {
      for (const auto& open : {std::function<void()>(XRedeemHelper::OpenRedeemDialog),
                               std::function<void()>(XRedeemHelper::OpenSkinDialog),
                               std::function<void()>([] { SelectHeadDialogV3::OpenDialog(); })}) {
        open();
        Run(1);
        SDialogManager::CloseAllDialog();
        Run(1);
      }
    }
  }
};

// As a file that was spoilt after the start had checked it.
TEST_F(SaidOnce, EachSpoiltFileThatIsUsedOften) {
  checkFiles = false;
  const auto config = [](const std::function<void(Json&)>& spoil) {
    Json document = Json::parse(Resources::Read("jsonmeta/game_core_config.json"));
    spoil(document);
    return document.dump();
  };
  const struct {
    const char* how;
    std::string file;
    std::string content;
    std::vector<std::string> named;  // each line names one of these
  } cases[] = {
      {"without its redeem section",
       "jsonmeta/game_core_config.json",
       config([](Json& document) { document.erase("redeems"); }),
       {"redeems"}},
      {"an effect as text", "Game/Effect/Dirt.json", "dust", {"Game/Effect/Dirt"}},
      {"a picture emptied", "uibundles/General/coin.svg", "", {"General/coin", "XCommon/ico_Gold"}},
      {"a sound emptied", "Audio/007_get_coin.wav", "", {"007_get_coin"}},
  };
  for (const auto& [how, file, content, named] : cases) {
    SCOPED_TRACE(how);
    const std::string own = Resources::Read(file);
    WriteAsset(file, content);
    LaunchAt(3);
    PlayAndLook();
    const std::vector<std::string> errors = TakeErrors();
    std::map<std::string, int> times;
    for (const std::string& error : errors) ++times[error];
    for (const auto& [error, count] : times) EXPECT_EQ(count, 1) << error;
    if (file.starts_with("Audio/")) {
      EXPECT_EQ(errors.size(), 1u) << "one line names the file";
    }
    EXPECT_THAT(errors, Not(IsEmpty()));
    for (const std::string& error : errors) {
      EXPECT_TRUE(std::ranges::any_of(named, [&](const std::string& name) {
        return error.find(name) != std::string::npos;
      })) << error;
    }
    Uninstall();
    WriteAsset(file, own);
  }
}

}  // namespace
}  // namespace plummet

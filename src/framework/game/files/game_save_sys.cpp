/*
 * Moves text between the typed templates of the header and two stores: one JSON file, and
 * preferences holding Base64. File errors on saving go to the fail callback instead of the caller.
 */
#include "framework/game/files/game_save_sys.h"

#include "platform/core/application.h"
#include "platform/core/data/base64.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace plummet {

std::filesystem::path GameSaveSys::m_Path() { return Application::Get().saveFolder / "LevelConfig.json"; }

void GameSaveSys::SaveText(const std::string& text, const Success& sucess,
                           const std::function<void()>& fail) {
  try {
    WriteFile(m_Path(), text);
  } catch (const std::exception& failure) {
    LogError(failure.what());
    if (fail) fail();
    return;
  }
  // Called outside the try, so an exception from the callback isn't taken for a failed write.
  if (sucess) sucess(m_Path());
  Log("保存成功" + text);
}

std::optional<std::string> GameSaveSys::ReadText() {
  auto text = ReadFile(m_Path());
  if (text) {
    Log("读取成功" + *text);
  } else {
    // A file that is there but cannot be read must not be emptied.
    if (!std::filesystem::exists(m_Path())) WriteFile(m_Path(), "");
    LogError("读取的文件不存在！");
  }
  // Still nothing in the call that made the file. A later read that gets empty text ends in a
  // default record, through Parse.
  return text;
}

void GameSaveSys::SavePreference(const std::string& name, const std::string& text) {
  Preferences::Set(name, ToBase64(text));
  Log(Preferences::GetString(name));
}

std::string GameSaveSys::ReadPreference(const std::string& name) {
  std::string text = FromBase64(Preferences::GetString(name));
  Log("读取成功" + text);
  return text;
}

}  // namespace plummet

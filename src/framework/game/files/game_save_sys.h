#pragma once

#include <filesystem>
#include <optional>

#include "framework/game/systems/sys_manager.h"
#include "platform/core/data/record.h"

namespace plummet {

// Keeps a record as JSON in one file, or under a preference key. The game's own progress goes through
// SDataManager instead.
class GameSaveSys : public ISys {
 public:
  using Success = std::function<void(const std::string& path)>;

  static std::filesystem::path m_Path();

  // A failed write leaves the old file whole.
  template <class T>
  void SaveGameData(const T& data, const Success& sucess, const std::function<void()>& fail) {
    SaveText(Record::ToText(data), sucess, fail);
  }

  // Nothing when there was no file; an empty one is then made.
  template <class T>
  std::optional<T> ReadGameData() {
    const auto text = ReadText();
    if (!text) return std::nullopt;
    return Parse<T>(*text);
  }

  template <class T>
  void PlayerFabsSaveGameData(const T& data, const std::string& name) {
    SavePreference(name, Record::ToText(data));
  }

  template <class T>
  T PlayerFabsReadGameData(const std::string& name) {
    return Parse<T>(ReadPreference(name));
  }

  void CreatFile() {}

 private:
  template <class T>
  static T Parse(const std::string& text) {
    return text.empty() || text == "null" ? T() : Record::Parse<T>(text);
  }

  static void SaveText(const std::string& text, const Success& sucess, const std::function<void()>& fail);
  static std::optional<std::string> ReadText();
  static void SavePreference(const std::string& name, const std::string& text);
  static std::string ReadPreference(const std::string& name);
};

}  // namespace plummet

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace plummet {

// The player's preferences: texts, integers and floats by key. Changes live in memory until Save, which
// writes all of them or none. A save that fails, say on a full disk, logs an error once; the game plays on,
// and the next save tries again. A key that is missing, or holds another kind of value, reads as the
// fallback.
class Preferences {
 public:
  using Value = std::variant<std::string, int, float>;

  // For the engine. A damaged store is set aside. A folder that cannot be used, or that another copy holds,
  // is a FatalError that names it, and is left as it was.
  static void Open(const std::filesystem::path& folder);

  static bool Has(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static const std::map<std::string, Value>& All();

  static void Set(const std::string& key, Value value);
  static void Erase(const std::string& key);
  static void EraseAll();

  // Survives a kill of the process, and is cheap enough for any frame: it never waits for the disk. (While
  // the log is being folded into the file, which takes moments, the changes wait for the fold instead.)
  static void Save();
  // Also waits for the disk, so it survives a loss of power: for pause and quit.
  static void SaveAndSync();
};

}  // namespace plummet

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plummet {

// The game's read-only files, named by their path below the asset folders, extension included. The first
// folder that has a name wins. A name that would leave the folders names nothing.
class Resources {
 public:
  // For the engine.
  static void SetFolders(std::vector<std::filesystem::path> folders);

  static std::optional<std::filesystem::path> Locate(std::string_view name);
  static bool Exists(std::string_view name) { return Locate(name).has_value(); }
  static std::optional<std::string> Find(std::string_view name);
  // The same, but a missing resource throws, naming it.
  static std::string Read(std::string_view name);
  // The names of the files directly in a folder, without the folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
  // Every file in the folders, at any depth, by name, where the name finds it.
  static std::map<std::string, std::filesystem::path> Files();
};

}  // namespace plummet

/*
 * Finds assets by relative name in an ordered list of folders that all lookups share. Single names
 * and folder listings go through Candidates, which refuses names that lead outside, while Files
 * walks the folders itself. Folders that are missing or cannot be opened are passed over.
 */
#include "platform/storage/resources.h"

#include <algorithm>
#include <set>

#include "platform/core/scope.h"
#include "platform/storage/files.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

struct AssetFolders {
  std::vector<fs::path> paths;
};

// Where the name would be in each folder.
std::vector<fs::path> Candidates(std::string_view name) {
  const fs::path relative(name);
  // Appending an absolute path would replace the folder altogether. The dots are compared with
  // whole parts of the path, so "a..b" passes, but "a/../b" is refused although it stays inside.
  const bool leaves =
      relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
  // The system ends a path at a zero byte, so such a name would open a different file than it
  // spells.
  if (leaves || name.find('\0') != name.npos) return {};
  std::vector<fs::path> candidates = Single<AssetFolders>().paths;
  for (fs::path& path : candidates) path /= relative;
  return candidates;
}

}  // namespace

void Resources::SetFolders(std::vector<fs::path> folders) {
  Single<AssetFolders>().paths = std::move(folders);
}

std::optional<fs::path> Resources::Locate(std::string_view name) {
  for (const fs::path& path : Candidates(name)) {
    if (std::error_code failure; fs::is_regular_file(path, failure)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Find(std::string_view name) {
  const auto path = Locate(name);
  return path ? ReadFile(*path) : std::nullopt;
}

std::string Resources::Read(std::string_view name) {
  auto bytes = Find(name);
  if (!bytes) throw std::runtime_error("Missing asset " + std::string(name));
  return std::move(*bytes);
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // The set sorts the names and merges those that several folders share.
  std::set<std::string> names;
  for (const fs::path& path : Candidates(folder)) {
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(path, failure)) {
      if (entry.is_regular_file(failure)) names.insert(entry.path().filename().string());
    }
  }
  return {names.begin(), names.end()};
}

std::map<std::string, fs::path> Resources::Files() {
  std::map<std::string, fs::path> files;
  for (const fs::path& folder : Single<AssetFolders>().paths) {
    std::error_code failure;
    // An error ends the walk of this folder but keeps what it found so far.
    for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
      if (entry->is_regular_file(failure))
        files.try_emplace(entry->path().lexically_relative(folder).generic_string(), entry->path());
    }
  }
  return files;
}

}  // namespace plummet

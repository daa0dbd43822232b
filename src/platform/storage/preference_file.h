#pragma once

#include <memory>
#include <set>

#include "platform/storage/preferences.h"

struct sqlite3;

namespace plummet {

// The database behind the preferences. Every failure throws.
class PreferenceFile {
 public:
  using Values = std::map<std::string, Preferences::Value>;

  // The file is not a sound database, as opposed to being out of reach.
  struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
  };

  explicit PreferenceFile(const std::filesystem::path& path);

  Values ReadAll();
  // In one transaction; a changed key that is not among the values is erased.
  void Write(const Values& values, const std::set<std::string>& changed);
  void Sync();

 private:
  class Statement;
  void Execute(const char* sql);
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace plummet

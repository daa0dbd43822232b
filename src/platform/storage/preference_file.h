#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/storage/preferences.h"

struct sqlite3;

namespace plummet {

// The database behind the preferences. Every failure throws. A save goes to the database's log, which a
// thread of its own folds back into the file after it: so the folder holds little more than the save, and
// no frame waits for the disk.
class PreferenceFile {
 public:
  using Values = std::map<std::string, Preferences::Value>;
  // Each changed key, with its new value or none when it is erased.
  using Changes = std::map<std::string, std::optional<Preferences::Value>>;

  // The file is not a sound database, as opposed to being out of reach.
  struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
  };

  explicit PreferenceFile(const std::filesystem::path& path);
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;
  ~PreferenceFile();

  Values ReadAll();
  // These changes and all that are still pending, in one transaction. While a fold holds the database, or is
  // late, they wait for it and its thread writes them after it; unless `wait` is set, when this waits too.
  // Answers whether they were written here. A failure throws, and the changes stay pending for the next
  // write.
  bool Write(Changes changes, bool wait);
  // Folds the whole log into the file and empties it, waiting for the disk.
  void Sync();

 private:
  class Statement;
  void Commit(const Changes& changes);
  void CommitPending();
  bool HasPending();
  void AskToFold();
  void FoldWhenAsked();
  void FoldAndCatchUp();
  void Fold(int mode);
  void Execute(const char* sql);
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  // Held by whichever thread uses the database.
  std::mutex using_;
  int logPages_ = 0;
  bool foldFailing_ = false;
  // Over what the two threads hand each other.
  std::mutex handing_;
  Changes pending_;
  std::condition_variable asked_;
  bool foldAsked_ = false;
  bool closing_ = false;
  std::thread folder_;
};

}  // namespace plummet

#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <utility>

namespace plummet {
namespace {

// The log is folded after every save: it then holds little more than the last one, and the next save finds
// its room already held, on a full disk too. Saves that come before a fold has had its turn add to the log up
// to this many pages; later ones wait for the fold.
constexpr int kMostLogPages = 2;

}  // namespace

class PreferenceFile::Statement {
 public:
  Statement(PreferenceFile& file, const char* sql) : file_(file) {
    const int result = sqlite3_prepare_v2(file.database_.get(), sql, -1, &statement_, nullptr);
    // The statements are fixed, so one that does not fit the tables means that the tables are not ours.
    file.Check(result == SQLITE_ERROR ? SQLITE_CORRUPT : result);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int place, const std::string& text) {
    file_.Check(sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Bind(int place, int number) { file_.Check(sqlite3_bind_int(statement_, place, number)); }
  void Bind(int place, float number) { file_.Check(sqlite3_bind_double(statement_, place, number)); }

  bool NextRow() { return file_.Check(sqlite3_step(statement_)) == SQLITE_ROW; }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  Preferences::Value Value(int column) {
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement_, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement_, column));
    return Text(column);
  }

 private:
  PreferenceFile& file_;
  sqlite3_stmt* statement_ = nullptr;
};

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  Check(result);
  // With a write-ahead log every transaction is whole. A save waits for no disk, not even to start the log
  // afresh after a fold: the fold left the file whole on the disk, and a log that is lost leaves that file.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // In place of the database's own folds, which would run in the frame that happens to cross their size.
  sqlite3_wal_hook(
      database_.get(),
      [](void* pages, sqlite3*, const char*, int logged) {
        *static_cast<int*>(pages) = logged;
        return SQLITE_OK;
      },
      &logPages_);
  folder_ = std::thread([this] { FoldWhenAsked(); });
}

PreferenceFile::~PreferenceFile() {
  {
    const std::lock_guard hand(handing_);
    closing_ = true;
  }
  asked_.notify_one();
  folder_.join();
  // Closing folds what is left of the log, and that too must reach the disk before the log goes.
  sqlite3_exec(database_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
}

PreferenceFile::Values PreferenceFile::ReadAll() {
  const std::lock_guard database(using_);
  Statement health(*this, "PRAGMA quick_check");
  if (health.NextRow() && health.Text(0) != "ok") throw Damaged(health.Text(0));

  Values values;
  Statement rows(*this, "SELECT key, value FROM preferences");
  while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
  return values;
}

bool PreferenceFile::Write(Changes changes, bool wait) {
  {
    const std::lock_guard hand(handing_);
    changes.merge(pending_);
    pending_ = std::move(changes);
  }
  std::unique_lock database(using_, std::defer_lock);
  if (wait) {
    database.lock();
  } else if (!database.try_lock()) {
    return false;
  } else if (logPages_ >= kMostLogPages && !foldFailing_) {
    database.unlock();
    AskToFold();
    return false;
  }
  try {
    CommitPending();
  } catch (const std::exception&) {
    // Most often the disk is full, and a fold gives back the room that the log holds.
    if (!wait) {
      database.unlock();
      AskToFold();
      throw;
    }
    Fold(SQLITE_CHECKPOINT_PASSIVE);
    CommitPending();
  }
  if (logPages_ > 0) {
    database.unlock();
    AskToFold();
  }
  return true;
}

void PreferenceFile::Sync() {
  const std::lock_guard database(using_);
  Fold(SQLITE_CHECKPOINT_TRUNCATE);
}

void PreferenceFile::Commit(const Changes& changes) {
  Execute("BEGIN");
  try {
    for (const auto& [key, value] : changes) {
      Statement change(
          *this, value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
      change.Bind(1, key);
      if (value) std::visit([&](const auto& text) { change.Bind(2, text); }, *value);
      change.NextRow();
    }
    Execute("COMMIT");
  } catch (const std::exception&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// With the database held.
void PreferenceFile::CommitPending() {
  Changes changes;
  {
    const std::lock_guard hand(handing_);
    changes.swap(pending_);
  }
  if (changes.empty()) return;
  try {
    Commit(changes);
  } catch (const std::exception&) {
    // Under those handed over since, which are newer.
    const std::lock_guard hand(handing_);
    pending_.merge(changes);
    throw;
  }
}

bool PreferenceFile::HasPending() {
  const std::lock_guard hand(handing_);
  return !pending_.empty();
}

void PreferenceFile::AskToFold() {
  {
    const std::lock_guard hand(handing_);
    foldAsked_ = true;
  }
  asked_.notify_one();
}

void PreferenceFile::FoldWhenAsked() {
  std::unique_lock hand(handing_);
  for (;;) {
    asked_.wait(hand, [this] { return foldAsked_ || closing_; });
    if (!std::exchange(foldAsked_, false)) return;
    hand.unlock();
    FoldAndCatchUp();
    hand.lock();
  }
}

// A write that found the database held left its changes for this thread. One that fails leaves them
// pending for the next write, which reports it.
void PreferenceFile::FoldAndCatchUp() {
  std::unique_lock database(using_, std::defer_lock);
  do {
    database.lock();
    try {
      Fold(SQLITE_CHECKPOINT_PASSIVE);
    } catch (const std::exception&) {
      // The log stays whole, and the next fold tries again.
    }
    try {
      CommitPending();
    } catch (const std::exception&) {
      return;
    }
    database.unlock();
  } while (HasPending());
}

// With the database held. Waits for the disk twice, for the log and then for the file, so that a loss of
// power on the way leaves one of them whole. The next save then writes the log from its start.
void PreferenceFile::Fold(int mode) {
  Execute("PRAGMA synchronous = NORMAL");
  const int folded = sqlite3_wal_checkpoint_v2(database_.get(), nullptr, mode, nullptr, nullptr);
  Execute("PRAGMA synchronous = OFF");
  // Then the log may grow as it must, and the saves that fail say so.
  foldFailing_ = folded != SQLITE_OK;
  Check(folded);
  logPages_ = 0;
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Damaged(sqlite3_errstr(result));
  throw std::runtime_error(sqlite3_errstr(result));
}

}  // namespace plummet

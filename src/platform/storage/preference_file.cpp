#include "platform/storage/preference_file.h"

#include <sqlite3.h>

namespace plummet {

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
  // With a write-ahead log, NORMAL keeps every transaction whole and waits for the disk only in checkpoints.
  // Those are left to Sync, and to a log that has grown for hours.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "PRAGMA wal_autocheckpoint = 20000;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceFile::Values PreferenceFile::ReadAll() {
  Statement health(*this, "PRAGMA quick_check");
  if (health.NextRow() && health.Text(0) != "ok") throw Damaged(health.Text(0));

  Values values;
  Statement rows(*this, "SELECT key, value FROM preferences");
  while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
  return values;
}

void PreferenceFile::Write(const Values& values, const std::set<std::string>& changed) {
  Execute("BEGIN");
  try {
    for (const std::string& key : changed) {
      const auto entry = values.find(key);
      const bool erased = entry == values.end();
      Statement change(
          *this, erased ? "DELETE FROM preferences WHERE key = ?" : "REPLACE INTO preferences VALUES (?, ?)");
      change.Bind(1, key);
      if (!erased) std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
      change.NextRow();
    }
    Execute("COMMIT");
  } catch (const std::exception&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::Sync() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Damaged(sqlite3_errstr(result));
  throw std::runtime_error(sqlite3_errstr(result));
}

}  // namespace plummet

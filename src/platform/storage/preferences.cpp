/*
 * Keeps the preferences in one shared store: a map of values in memory, and the set of keys
 * changed since they were last handed to the database file. Open checks the folder, locks it and
 * then loads the map, so the lock is held before the database is touched. Reads look only at the
 * map, while Set and the erasing calls change the map and note the key. A save turns the noted
 * keys into a list of changes and gives it to the file. Without an open file a save returns at
 * once and the keys stay noted.
 */
#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <set>

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/storage/preference_file.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

FatalError Unusable(const fs::path& folder, std::string_view wrong, std::string_view reason) {
  return FatalError{fmt::format("The save folder {} {}: {}", folder.string(), wrong, reason)};
}

// Before anything in the folder is touched, so that the game does not play a whole session for nothing.
void CheckFolder(const fs::path& folder, const fs::path& save) {
  // The calls that take an error code do not throw. If exists fails here it answers false, and
  // create_directories then reports the reason.
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
    throw Unusable(folder, "cannot be used", "it is not a folder");
  }
  fs::create_directories(folder, error);
  if (error) throw Unusable(folder, "cannot be made", error.message());
  const auto refuses = [](const fs::path& path, int mode) { return access(path.c_str(), mode) != 0; };
  if (refuses(folder, R_OK | X_OK)) throw Unusable(folder, "cannot be read", std::strerror(errno));
  if (refuses(folder, W_OK)) throw Unusable(folder, "cannot be written", std::strerror(errno));
  // A first run has no save yet, and a writable folder is enough to create one.
  if (!fs::exists(save, error)) return;
  const std::string name = save.filename().string();
  if (refuses(save, R_OK))
    throw Unusable(folder, "cannot be used", name + " cannot be read: " + std::strerror(errno));
  if (refuses(save, W_OK))
    throw Unusable(folder, "cannot be used", name + " cannot be written: " + std::strerror(errno));
}

// Holds a folder against other copies of the game; the system lets go of it when the process dies.
class FolderLock {
 public:
  // The lock is on the folder itself, so no lock file is left behind. O_CLOEXEC keeps a program
  // started from the game from inheriting the descriptor, and with it the lock.
  explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw Unusable(folder, "cannot be read", std::strerror(errno));
    // Only a lock held elsewhere stops the game. With any other error, such as a file system that
    // has no locks, it goes on without one.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
    close(descriptor_);
    throw FatalError{"Another copy of the game is using the save folder " + folder.string()};
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }

 private:
  int descriptor_;
};

// Members are destroyed in reverse order, so the file is closed before the lock on its folder is
// released.
struct Store {
  std::optional<FolderLock> lock;
  fs::path path;
  std::optional<PreferenceFile> file;
  PreferenceFile::Values values;
  // A key in here that is missing from the values has been erased.
  std::set<std::string> changed;
  bool failing = false;
};

Store& TheStore() { return Single<Store>(); }

// Takes the first free number: if preferences.db.damaged-1 exists, the save becomes
// preferences.db.damaged-2.
void SetAside(const fs::path& path) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  fs::rename(path, aside);
  // SQLite finds a log by the database's name, so it must move along under the matching name. Left
  // behind, it would lie beside the new database.
  if (const std::string log = path.string() + "-wal"; fs::exists(log)) fs::rename(log, aside + "-wal");
  LogError(fmt::format("The save was damaged and has been set aside as {}", aside));
}

// Only damage leads to a fresh database. Other failures pass through to Open, which leaves the
// save in place.
void Load(Store& store) {
  try {
    store.values = store.file.emplace(store.path).ReadAll();
  } catch (const PreferenceFile::Damaged&) {
    // Closes the database, if it got as far as opening, before its files are renamed.
    store.file.reset();
    SetAside(store.path);
    store.file.emplace(store.path);
  }
}

// A failure is reported once; the changes stay pending, and the next save tries again.
void Write(bool sync) {
  Store& store = TheStore();
  if (!store.file) return;
  PreferenceFile::Changes changes;
  for (const std::string& key : store.changed) {
    const auto entry = store.values.find(key);
    changes[key] = entry == store.values.end() ? std::nullopt : std::optional(entry->second);
  }
  // From here on the file keeps them until they are written.
  store.changed.clear();
  try {
    const bool written = store.file->Write(std::move(changes), sync);
    if (sync) store.file->Sync();
    // False means the changes still wait for a fold, which proves nothing yet, so an earlier
    // failure stays on record.
    if (written) store.failing = false;
  } catch (const std::exception& failure) {
    if (!store.failing) LogError(fmt::format("Cannot save to {}: {}", store.path.string(), failure.what()));
    store.failing = true;
  }
}

// The type must match exactly, without conversion: a key that holds the int 3 gives GetFloat its
// fallback.
template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto entry = Preferences::All().find(key);
  const T* value = entry == Preferences::All().end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

}  // namespace

void Preferences::Open(const fs::path& folder) {
  Store& store = TheStore();
  store.path = folder / "preferences.db";
  CheckFolder(folder, store.path);
  store.lock.emplace(folder);
  try {
    Load(store);
  } catch (const std::exception& failure) {
    store.file.reset();
    throw Unusable(folder, "cannot be used", failure.what());
  }
}

bool Preferences::Has(const std::string& key) { return All().contains(key); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}
int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
// This is the live map, not a copy: later changes show through the reference, and erasing a key
// invalidates iterators to it.
const std::map<std::string, Preferences::Value>& Preferences::All() { return TheStore().values; }

void Preferences::Set(const std::string& key, Value value) {
  TheStore().values[key] = std::move(value);
  TheStore().changed.insert(key);
}

void Preferences::Erase(const std::string& key) {
  // Noted before the erase, because the key may be a reference into the map's own entry, which
  // dies with it.
  TheStore().changed.insert(key);
  TheStore().values.erase(key);
}

void Preferences::EraseAll() {
  // Must come before the clear, after which there would be no keys left to note.
  for (const auto& [key, value] : All()) TheStore().changed.insert(key);
  TheStore().values.clear();
}

void Preferences::Save() { Write(false); }
void Preferences::SaveAndSync() { Write(true); }

}  // namespace plummet

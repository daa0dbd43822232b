/*
 * Gathers entries from several threads in one list under a mutex, and Take hands them over and
 * leaves it empty.
 */
#include "platform/core/journal.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace plummet {
namespace {

constinit std::atomic<bool> kept = false;
constinit std::mutex mutex;
constinit std::vector<Journal::Entry> entries;

}  // namespace

// Switching off keeps what was already gathered for the next Take.
void Journal::Keep(bool on) { kept = on; }

bool Journal::IsKept() { return kept; }

void Journal::Add(Entry entry) {
  if (!kept) return;
  const std::scoped_lock lock(mutex);
  entries.push_back(std::move(entry));
}

std::vector<Journal::Entry> Journal::Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(entries, {});
}

}  // namespace plummet

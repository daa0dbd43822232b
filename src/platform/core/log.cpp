/*
 * Sends every message through Write, which passes it to the sink if one is set and otherwise
 * prints it to standard error. Failures carry in their type whether they have been reported, and
 * the functions here preserve that mark.
 */
#include "platform/core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

#include "platform/core/journal.h"

namespace plummet {
namespace {

// The log outlives the application scope, whose end it may have to report.
struct Channel {
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> sink;
};

Channel& TheChannel() {
  static Channel channel;
  return channel;
}

void Write(LogLevel level, std::string_view prefix, std::string_view text) {
  Channel& channel = TheChannel();
  // Held while the sink runs, so its calls come one at a time. The sink must not log or redirect
  // the log itself, since this mutex is not recursive.
  const std::scoped_lock lock(channel.mutex);
  if (channel.sink) return channel.sink(level, text);
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

}  // namespace

void Log(std::string_view text) { Write(LogLevel::Message, "", text); }

void LogWarning(std::string_view text) { Write(LogLevel::Warning, "warning: ", text); }

void LogError(std::string_view text) {
  Journal::Add({Journal::Entry::Kind::Error, std::string(text)});
  Write(LogLevel::Error, "error: ", text);
}

void LogFailure(const std::exception& failure) {
  if (!dynamic_cast<const SaidFailure*>(&failure)) LogError(failure.what());
}

void ThrowWithin(const std::string& context, const std::exception& failure) {
  const std::string text = context + ": " + failure.what();
  // Keeps the type, so that a later LogFailure stays silent. Any other exception becomes a
  // runtime_error, with only its text kept: "menu" and "no icon" give "menu: no icon".
  if (dynamic_cast<const SaidFailure*>(&failure)) throw SaidFailure(text);
  throw std::runtime_error(text);
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> sink) {
  const std::scoped_lock lock(TheChannel().mutex);
  TheChannel().sink = std::move(sink);
}

}  // namespace plummet

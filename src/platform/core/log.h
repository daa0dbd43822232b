#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plummet {

enum class LogLevel { Message, Warning, Error };

// The engine log; any thread may write. Errors also go to the journal.
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Sends the log somewhere other than standard error; an empty sink puts it back.
void RedirectLog(std::function<void(LogLevel, std::string_view)> sink);

// A failure that the game cannot play on from. It passes through Guarded and ends the program with its
// text on standard error. Not a std::exception, so that no ordinary handler swallows it.
struct FatalError {
  std::string text;
};

// A failure that was said where it was first met. A part that failed throws this whenever it is asked for
// again, so that whatever uses it still goes without it, and nobody says the same thing twice.
struct SaidFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Logs the failure as an error, unless it has been said already.
void LogFailure(const std::exception& failure);
// Throws the failure again with what it happened in put before its text; a failure said stays said.
[[noreturn]] void ThrowWithin(const std::string& context, const std::exception& failure);

// Runs a callback; a failure that leaves it is logged as an error, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

}  // namespace plummet

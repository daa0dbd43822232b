/*
 * Leaves a text report when the process dies of a fatal signal. Start() prepares the path and
 * heading and installs the signal handler; an uncaught exception first has its text noted, then
 * aborts, and so reaches the same handler through SIGABRT. The shared Agent keeps the handlers
 * that were there before and puts them back when it is destroyed.
 */
#include "platform/native/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>
#include <map>

#include "platform/core/application.h"

namespace plummet {
namespace {

constexpr std::array kFatalSignals = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};

// All that a report needs is made ahead of time: a signal handler must not allocate.
struct Agent {
  ~Agent() {
    StandDown();
    if (earlierTerminate) std::set_terminate(earlierTerminate);
  }

  void StandDown() const {
    for (const auto& [signal, action] : earlierActions) sigaction(signal, &action, nullptr);
  }

  std::string path;
  std::string heading;
  std::string exception;
  std::map<int, struct sigaction> earlierActions;
  std::terminate_handler earlierTerminate = nullptr;
};

void WriteReport(const Agent& agent, int signal) {
  // Replaces an earlier report, so only the last crash is kept, readable by the owner alone.
  const int file = open(agent.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file < 0) return;
  for (const char* text :
       {agent.heading.c_str(), agent.exception.c_str(), "signal: ", sigabbrev_np(signal), "\n"}) {
    if (write(file, text, std::strlen(text)) < 0) break;
  }
  std::array<void*, 64> frames;
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
  close(file);
}

void OnFatalSignal(int signal) {
  const Agent& agent = *SingleIfMade<Agent>();
  // Comes first, so that a second fault while writing goes to the earlier handler instead of back
  // in here.
  agent.StandDown();
  WriteReport(agent, signal);
  // The signal is blocked while its own handler runs, so this one is delivered on return, to the
  // earlier action. The process thus still ends by the signal that hit it.
  std::raise(signal);
}

[[noreturn]] void OnTerminate() {
  std::string& note = SingleIfMade<Agent>()->exception;
  try {
    // Rethrowing is the way to get at the exception's type and text.
    if (std::current_exception()) throw;
  } catch (const std::exception& failure) {
    note = std::string("exception: ") + failure.what() + "\n";
  } catch (...) {
    note = "exception: of an unknown type\n";
  }
  std::abort();
}

}  // namespace

void CrashReporter::Start(const std::string& applicationId) {
  Agent& agent = Single<Agent>();
  agent.path = Application::Get().saveFolder / kFileName;
  agent.heading = "application: " + applicationId + "\n";
  // A second call renews only the path and heading. Installing again would save our own handler as
  // the earlier one, and the raised signal would come back to it.
  if (!agent.earlierActions.empty()) return;

  // The first backtrace loads the unwinder, which allocates.
  void* frame = nullptr;
  backtrace(&frame, 1);

  struct sigaction action = {};
  action.sa_handler = OnFatalSignal;
  for (int signal : kFatalSignals) sigaction(signal, &action, &agent.earlierActions[signal]);
}

void CrashReporter::EnableExceptionHandler() {
  Agent& agent = Single<Agent>();
  if (!agent.earlierTerminate) agent.earlierTerminate = std::set_terminate(OnTerminate);
}

}  // namespace plummet

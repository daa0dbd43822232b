#pragma once

#include <string>

namespace plummet {

// The crash-report agent. When the program dies it leaves a report in the save folder, and sends nothing.
class CrashReporter {
 public:
  static constexpr const char* kFileName = "crash_report.txt";

  // Reports fatal signals until the application scope ends.
  static void Start(const std::string& applicationId);
  // Adds the text of an exception that nobody caught.
  static void EnableExceptionHandler();
};

}  // namespace plummet

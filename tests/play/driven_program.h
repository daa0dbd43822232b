#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/data/json_fwd.h"

namespace plummet {

// plummet-drive as a process of its own, talked to a line at a time, as an outside script does. Its log goes
// to a file in the folder that it runs in.
class DrivenProgram {
 public:
  DrivenProgram(const std::filesystem::path& folder, const std::string& arguments);
  DrivenProgram(const DrivenProgram&) = delete;
  // Ends its input, which quits it, and waits for it.
  ~DrivenProgram();

  // Throws when the program has gone, or answers that the command failed.
  Json Send(const Json& command);

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

}  // namespace plummet

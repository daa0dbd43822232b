#pragma once

#include <functional>

#include "platform/engine/engine.h"

namespace plummet {

enum class Program { Window, Driver };

// What both programs share: reads the command line, makes the engine and hands it to `run`. Answers the exit
// status. A bad option or file is one line on standard error, before the saves are touched.
int Launch(Program program, int argc, char** argv, const std::function<void(Engine&)>& run);

}  // namespace plummet

#pragma once

#include <string>
#include <vector>

namespace plummet {

// What a machine can find wrong with the screen as it is now, one line each: texts that lack a glyph, are too
// small, overflow their box, show a "{variable}" or are left in English, and buttons that are too small for a
// finger or partly off the screen.
std::vector<std::string> FindBlemishes();

}  // namespace plummet

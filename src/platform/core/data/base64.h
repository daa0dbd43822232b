#pragma once

#include <string>
#include <string_view>

namespace plummet {

// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
// Throws on anything else; white space is skipped.
std::string FromBase64(std::string_view text);

}  // namespace plummet

#pragma once

#include <optional>
#include <string>

namespace plummet {

// The name in a partner game that the player typed, without line breaks; nothing unless it has at least three
// characters and is not all blank.
std::optional<std::string> AccountNameFrom(std::string typed);
// A long name, cut to fit.
std::string ShortAccountName(const std::string& name);

}  // namespace plummet

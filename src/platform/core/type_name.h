#pragma once

#include <string>
#include <typeinfo>

namespace plummet {

// For error texts only; nothing stored or looked up may depend on it.
std::string TypeName(const std::type_info& type);

}  // namespace plummet

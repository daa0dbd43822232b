#pragma once

#include <string>
#include <variant>

#include "platform/core/numbers/color.h"

namespace plummet::ui {

// What a layout gives a property. Up to four numbers, a colour among them, are held as one vector, so that
// all of them are eased alike.
using Value = std::variant<bool, Vec4, std::string>;

}  // namespace plummet::ui

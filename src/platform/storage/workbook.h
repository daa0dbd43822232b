#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plummet {

// Rows of equal length, from cell A1 to the last cell that is used. Each cell is its text, a number as the
// workbook writes it, or empty.
using Sheet = std::vector<std::vector<std::string>>;

// The first sheet of an Office Open XML workbook (.xlsx). A damaged one throws.
Sheet ReadFirstSheet(std::string_view workbook);

}  // namespace plummet

#pragma once

#include <nlohmann/json_fwd.hpp>

namespace plummet {

// The document model. Its full header, <nlohmann/json.hpp>, is slow to compile: keep it out of headers, and
// prefer a Record wherever the shape of the data is known.
using Json = nlohmann::ordered_json;

}  // namespace plummet

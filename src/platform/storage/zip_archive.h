#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plummet {

// File names to contents.
using ArchiveFiles = std::map<std::string, std::string>;

// Throws when the bytes are not a sound zip, or would unpack to more than memory should hold.
ArchiveFiles Unzip(std::string_view bytes);
std::string Zip(const ArchiveFiles& files);

}  // namespace plummet

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plummet {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file in one step. A failure throws and leaves the old file whole.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace plummet

/*
 * Reads files whole, and replaces them by way of a draft beside the target that is renamed over
 * it.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace plummet {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code failure;
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path, failure)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::string draft = path.string() + ".new";
  std::FILE* file = std::fopen(draft.c_str(), "wb");
  // The draft must reach the disk before the rename, or a loss of power could leave the new name
  // without its bytes. Empty input is let through separately, as fwrite then returns 0.
  bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                 std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (file && std::fclose(file) != 0) written = false;
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;

  // Kept now, as remove may overwrite errno.
  const int cause = errno;
  if (file) std::remove(draft.c_str());
  throw std::system_error(cause, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace plummet

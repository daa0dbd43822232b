// plummet-check <list>: reads every file that the game reads, as the game does, and names each that it could
// not use. When all pass, writes the list of their digests, so that a start reads again only what changed.
#include <fmt/core.h>

#include <filesystem>

#include "app/boot.h"
#include "app/file_kinds.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/storage/files.h"

int main(int argc, char** argv) try {
  using namespace plummet;
  namespace fs = std::filesystem;
  if (argc != 2) throw std::runtime_error("needs the file to write");
  const fs::path saves = fs::path(argv[1]).parent_path() / "check-saves";
  FileDigests passed;
  std::vector<FileFault> faults;
  {
    Engine engine({.saveFolder = saves, .drivenFrom = 0});
    WireLayers();
    faults = CheckFiles(GameFileKinds(), true, {}, &passed);
  }
  fs::remove_all(saves);
  for (const FileFault& fault : faults) fmt::print(stderr, "plummet-check: {}: {}\n", fault.name, fault.what);
  if (!faults.empty()) return 1;
  WriteFile(argv[1], DigestsToText(passed));
} catch (const std::exception& failure) {
  fmt::print(stderr, "plummet-check: {}\n", failure.what());
  return 1;
} catch (const plummet::FatalError& failure) {
  fmt::print(stderr, "plummet-check: {}\n", failure.text);
  return 1;
}

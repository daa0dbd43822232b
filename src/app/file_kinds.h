#pragma once

#include <vector>

#include "platform/storage/file_checks.h"

namespace plummet {

// Every kind of file that the game reads, each checked by the reading that the game does. The wired game's
// registrations must stand, since templates name its components.
const std::vector<FileKind>& GameFileKinds();

// Before the game's first scene: checks the files that differ from those that the build checked. A file that
// the game cannot do without ends the start with a FatalError that names it; a spareable one is left to its
// reader, which says so once and does without it.
void CheckGameFiles();

// The name of the build's list of the digests of the files that it checked, in the generated assets.
inline constexpr const char* kCheckedFiles = "checked_files.txt";

}  // namespace plummet

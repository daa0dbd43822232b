#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plummet {

// One kind of file that the game reads, and the reading that tells whether the game can use one.
struct FileKind {
  // Names below the asset folders, as fnmatch patterns in which "*" stays within a folder.
  std::vector<std::string> patterns;
  // Reads the file by its name as the game does, and throws, saying what is wrong, when it cannot be used.
  std::function<void(const std::string& name)> check;
  // The game does without such a file, and its reader says so when it comes to it. A start checks only the
  // others; a build checks them all.
  bool spareable = false;
  // What the code may rely on in the game's own file, such as the components of a template: one put in its
  // place must have them all. Optional; it reads a file that passed its check.
  std::function<std::vector<std::string>(const std::string& name)> features;

  bool Covers(const std::string& name) const;
};

struct FileFault {
  std::string name;
  std::string what;
};

// A file that passed, as it was then.
struct CheckedFile {
  std::string path;
  int64_t size = 0;
  int64_t time = 0;  // of its last change, in nanoseconds
  std::string digest;
  std::vector<std::string> features;
};
// Every file that passed, by name, as the build keeps them.
using FileDigests = std::map<std::string, CheckedFile>;

// A short, fixed-length fingerprint of the bytes, in hexadecimal.
std::string DigestOf(std::string_view bytes);

// Checks each file of the asset folders that one of the kinds covers (the first that does), as the game would
// read it, and gives those that fail. A file that `known` has is not checked again: not even read when it is
// still where it was, of the same size and time, and else when its digest is the same. `passed` receives
// those that passed.
std::vector<FileFault> CheckFiles(const std::vector<FileKind>& kinds, bool spareablesToo,
                                  const FileDigests& known, FileDigests* passed = nullptr);

FileDigests ParseDigests(std::string_view text);
std::string DigestsToText(const FileDigests& digests);

}  // namespace plummet

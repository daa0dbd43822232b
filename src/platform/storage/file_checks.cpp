/*
 * Finds the files that the game could not use, without repeating work for those that passed
 * before. CheckFiles compares each resource file with its known record, first by path, size and
 * time, then by digest, and runs the kind's check only when neither matches. What passes is
 * recorded in a form that DigestsToText writes and ParseDigests reads, so one run's results can
 * serve as `known` in another.
 */
#include "platform/storage/file_checks.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fnmatch.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <charconv>

#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDigestBytes = 16;

// A reader's message often begins by naming the file, or what it makes of it ("ui://Package/item: ").
std::string WithoutName(std::string what, const std::string& name) {
  std::string stem = name.substr(0, name.rfind('.'));
  if (const size_t slash = stem.find('/'); stem.starts_with("uibundles/")) stem.erase(0, slash + 1);
  const size_t colon = what.find(": ");
  if (colon != what.npos && what.substr(0, colon).find(stem) != what.npos) return what.substr(colon + 2);
  return what;
}

// Its digest is left to be made, if need be.
CheckedFile AsItIs(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {path.string()};
  return {path.string(), status.st_size, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void RequireFeatures(const std::vector<std::string>& has, const std::vector<std::string>& needs) {
  for (const std::string& feature : needs) {
    if (std::ranges::find(has, feature) == has.end())
      throw std::runtime_error(fmt::format("it lacks {}, which the game's own has", feature));
  }
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives three, and an empty text gives one. After the last part
  // `from` is one past the size, which ends the loop.
  for (size_t from = 0, to = 0; from <= text.size(); from = to + 1) {
    to = std::min(text.find(separator, from), text.size());
    parts.emplace_back(text.substr(from, to - from));
  }
  return parts;
}

}  // namespace

bool FileKind::Covers(const std::string& name) const {
  return std::ranges::any_of(patterns, [&](const std::string& pattern) {
    return fnmatch(pattern.c_str(), name.c_str(), FNM_PATHNAME) == 0;
  });
}

std::string DigestOf(std::string_view bytes) {
  if (sodium_init() < 0) throw std::runtime_error("the digest is not available");
  std::array<unsigned char, kDigestBytes> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  std::array<char, kDigestBytes * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return hex.data();
}

std::vector<FileFault> CheckFiles(const std::vector<FileKind>& kinds, bool spareablesToo,
                                  const FileDigests& known, FileDigests* passed) {
  std::vector<FileFault> faults;
  for (const auto& entry : Resources::Files()) {
    const std::string& name = entry.first;
    const std::filesystem::path& path = entry.second;
    const auto kind = std::ranges::find_if(kinds, [&](const FileKind& each) { return each.Covers(name); });
    // Files passed over here do not enter `passed` either.
    if (kind == kinds.end() || (kind->spareable && !spareablesToo)) continue;
    // Taken before the reading, so a change in between leaves the older time on record and the
    // file no longer matches it.
    CheckedFile file = AsItIs(path);
    const auto same = known.find(name);
    const bool unchanged = same != known.end() && same->second.path == file.path &&
                           same->second.size == file.size && same->second.time == file.time;
    if (unchanged) {
      if (passed) (*passed)[name] = same->second;
      continue;
    }
    const auto bytes = ReadFile(path);
    if (!bytes) {
      faults.push_back({name, "it cannot be read"});
      continue;
    }
    file.digest = DigestOf(*bytes);
    // The file was moved or touched but holds the same bytes: the old features stand, and the new
    // path and time are recorded.
    if (same != known.end() && same->second.digest == file.digest) {
      file.features = same->second.features;
    } else {
      try {
        kind->check(name);
        if (kind->features) file.features = kind->features(name);
        // The known features are the demand: if the record lists Collider and Button, a changed
        // file with only Button fails, while extra ones do no harm.
        if (same != known.end()) RequireFeatures(file.features, same->second.features);
      } catch (const std::exception& failure) {
        faults.push_back({name, WithoutName(failure.what(), name)});
        continue;
      }
    }
    if (passed) (*passed)[name] = std::move(file);
  }
  return faults;
}

// A line for each file, its fields parted by tabs: read at every start, so kept simple.
FileDigests ParseDigests(std::string_view text) {
  FileDigests digests;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    // A file without features still has six fields, the last one empty. The empty line after the
    // final newline has one, and is skipped.
    if (fields.size() != 6) continue;
    CheckedFile& file = digests[fields[0]];
    file.path = fields[1];
    std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), file.size);
    std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), file.time);
    file.digest = fields[4];
    for (std::string& feature : Split(fields[5], ','))
      if (!feature.empty()) file.features.push_back(std::move(feature));
  }
  return digests;
}

std::string DigestsToText(const FileDigests& digests) {
  // Nothing is escaped: names, paths and features must hold no tab or newline, and features no
  // comma, for ParseDigests to read them back.
  std::string text;
  for (const auto& [name, file] : digests)
    text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", name, file.path, file.size, file.time, file.digest,
                        fmt::join(file.features, ","));
  return text;
}

}  // namespace plummet

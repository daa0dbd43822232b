#include "platform/storage/file_checks.h"

#include <fnmatch.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <array>

#include "platform/core/data/json_fwd.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

constexpr size_t kDigestBytes = 16;

// A reader's message often names the file already.
std::string WithoutName(std::string what, const std::string& name) {
  for (const std::string& prefix : {name + ": ", name.substr(0, name.rfind('.')) + ": "}) {
    if (what.starts_with(prefix)) return what.substr(prefix.size());
  }
  return what;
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
  for (const std::string& name : Resources::Names()) {
    const auto kind = std::ranges::find_if(kinds, [&](const FileKind& each) { return each.Covers(name); });
    if (kind == kinds.end() || (kind->spareable && !spareablesToo)) continue;
    const auto bytes = Resources::Find(name);
    if (!bytes) {
      faults.push_back({name, "it cannot be read"});
      continue;
    }
    const std::string digest = DigestOf(*bytes);
    if (const auto same = known.find(name); same == known.end() || same->second != digest) {
      try {
        kind->check(name);
      } catch (const std::exception& failure) {
        faults.push_back({name, WithoutName(failure.what(), name)});
        continue;
      }
    }
    if (passed) (*passed)[name] = digest;
  }
  return faults;
}

FileDigests ParseDigests(std::string_view json) {
  try {
    return Json::parse(json).get<FileDigests>();
  } catch (const Json::exception&) {
    return {};
  }
}

std::string DigestsToText(const FileDigests& digests) { return Json(digests).dump(1); }

}  // namespace plummet

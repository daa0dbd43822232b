/*
 * Packs files into a zip, sealed when a key is given, and opens such bundles again. Pack and
 * FromBytes mirror each other, zip then seal and unseal then unzip, so both need the same key.
 * Load and LoadInBackground look up the path and leave the rest to Read, which turns a failure
 * into a logged error and null.
 */
#include "platform/storage/bundle.h"

#include <fmt/core.h>
#include <sodium.h>

#include <array>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace plummet {
namespace {

// A sealed bundle is a nonce, then the authenticated cipher text of the zip.
constexpr size_t kNonce = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonce + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Hashes a key of any length to the fixed size that the cipher takes; Seal and Unseal must derive
// it alike.
auto SecretOf(const std::string& key) {
  if (sodium_init() < 0) throw std::runtime_error("the cipher is not available");
  std::array<unsigned char, crypto_secretbox_KEYBYTES> secret{};
  crypto_generichash(secret.data(), secret.size(), Bytes(key), key.size(), nullptr, 0);
  return secret;
}

std::string Seal(std::string_view plain, const std::string& key) {
  const auto secret = SecretOf(key);
  // A zip of 100 bytes gives 140: 24 of nonce, 16 of authentication tag, then the cipher text.
  std::string sealed(plain.size() + kOverhead, '\0');
  // Drawn afresh for each bundle, as the cipher must not see one nonce twice with the same key.
  // Unseal needs it, and it is no secret, so it goes in front.
  randombytes_buf(sealed.data(), kNonce);
  crypto_secretbox_easy(Writable(sealed) + kNonce, Bytes(plain), plain.size(), Bytes(sealed), secret.data());
  return sealed;
}

std::string Unseal(std::string_view sealed, const std::string& key) {
  // Shorter input would make the subtraction below wrap round to a huge size.
  if (sealed.size() < kOverhead) throw std::runtime_error("too short for a sealed bundle");
  std::string plain(sealed.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(Writable(plain), Bytes(sealed) + kNonce, sealed.size() - kNonce,
                                 Bytes(sealed), SecretOf(key).data()) != 0) {
    throw std::runtime_error("the key is wrong, or the bundle was changed");
  }
  return plain;
}

std::shared_ptr<Bundle> Read(const std::string& name, const std::optional<std::filesystem::path>& path,
                             const std::string& key) {
  try {
    const auto bytes = path ? ReadFile(*path) : std::nullopt;
    if (!bytes) throw std::runtime_error("it is missing");
    return Bundle::FromBytes(*bytes, key);
  } catch (const std::exception& failure) {
    LogError(fmt::format("Cannot load the bundle {}: {}", name, failure.what()));
    return nullptr;
  }
}

auto Locate(const std::string& name) {
  return Resources::Locate(fmt::format("{}/{}", Bundle::kFolder, name));
}

}  // namespace

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view bytes, const std::string& key) {
  auto bundle = std::make_shared<Bundle>();
  bundle->assets_ = key.empty() ? Unzip(bytes) : Unzip(Unseal(bytes, key));
  return bundle;
}

std::shared_ptr<Bundle> Bundle::Load(const std::string& name, const std::string& key) {
  return Read(name, Locate(name), key);
}

std::future<std::shared_ptr<Bundle>> Bundle::LoadInBackground(const std::string& name,
                                                              const std::string& key) {
  // The path is looked up on the calling thread, and the new one gets its own copies of the
  // arguments. A future from std::async waits in its destructor, so dropping it blocks the caller
  // until the load ends.
  return std::async(std::launch::async, Read, name, Locate(name), key);
}

std::string Bundle::Pack(const ArchiveFiles& files, const std::string& key) {
  return key.empty() ? Zip(files) : Seal(Zip(files), key);
}

std::optional<std::string> Bundle::Find(const std::string& asset) const {
  const auto found = assets_.find(asset);
  if (found == assets_.end()) return std::nullopt;
  return found->second;
}

}  // namespace plummet

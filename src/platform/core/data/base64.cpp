/*
 * Wraps libsodium's Base64 functions in strings, sizing each buffer before the call and trimming
 * it afterwards.
 */
#include "platform/core/data/base64.h"

#include <sodium.h>

#include <stdexcept>

namespace plummet {

std::string ToBase64(std::string_view bytes) {
  // The length includes a terminating zero: 3 bytes need 4 characters and so 5 places.
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminator
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.empty()) return {};
  // Decoding never yields more bytes than there are characters, so this is room enough; "TWFu"
  // fills 3 of its 4 places.
  std::string bytes(text.size(), '\0');
  size_t size = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw std::invalid_argument("not valid Base64");
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace plummet

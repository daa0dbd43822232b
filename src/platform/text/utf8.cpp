/*
 * Converts between UTF-8 and code points. DecodeUtf8 calls TakeLetter until nothing is left, and
 * each call removes at least one byte, so malformed input cannot stall it.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace plummet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Takes the first character, or else the first byte, off the front.
char32_t TakeLetter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  // The leading ones of the first byte give the length: 0xE2 is 11100010, so three bytes. A single
  // one marks a continuation byte, which cannot begin a character.
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || bytes.size() < length - 1) return kReplacement;

  char32_t letter = lead & (0x7F >> length);
  for (const char next : bytes.substr(0, length - 1)) {
    // Only the first byte is gone by now, so a good character after a broken one is still read.
    if ((next & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (next & 0x3F);
  }
  bytes.remove_prefix(length - 1);
  const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
  // Refuses forms longer than needed: C0 80 gives 0, less than the 0x80 that two bytes must reach.
  return letter < kLeastOfLength[length] || letter > 0x10FFFF || surrogate ? kReplacement : letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string letters;
  while (!bytes.empty()) letters += TakeLetter(bytes);
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string bytes;
  for (const char32_t letter : letters) {
    int rest = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // `rest` is the number of bytes that follow. For U+20AC it is 2, and the low byte of 0xFF80 >>
    // 2 is 0xE0, which with the top bits 2 makes E2. Then 82 and AC follow.
    bytes += static_cast<char>((rest ? 0xFF80 >> rest : 0) | letter >> 6 * rest);
    while (rest-- > 0) bytes += static_cast<char>(0x80 | (letter >> 6 * rest & 0x3F));
  }
  return bytes;
}

}  // namespace plummet

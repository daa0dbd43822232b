/*
 * Measures and cuts account names by code point, not by byte, so a character of several bytes
 * counts once and is not split.
 */
#include "redeem/account/account_name.h"

#include "platform/text/utf8.h"

namespace plummet {
namespace {

constexpr size_t kShortest = 3;
constexpr size_t kLongestShown = 16;
constexpr std::u32string_view kBlanks =
    U" \t\r\v\f\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    U"\u2028\u2029\u202f\u205f\u3000";

}  // namespace

std::optional<std::string> AccountNameFrom(std::string typed) {
  std::erase(typed, '\n');
  const std::u32string letters = DecodeUtf8(typed);
  // Blanks count towards the length and stay in the result: one letter between two blanks passes,
  // three blanks do not.
  if (letters.size() < kShortest || letters.find_first_not_of(kBlanks) == letters.npos) return std::nullopt;
  return EncodeUtf8(letters);
}

std::string ShortAccountName(const std::string& name) {
  const std::u32string letters = DecodeUtf8(name);
  // The dots come on top of the limit: 17 characters become 19, while 16 stay as they are.
  return letters.size() > kLongestShown ? EncodeUtf8(letters.substr(0, kLongestShown)) + "..." : name;
}

}  // namespace plummet

#pragma once

#include <functional>
#include <string>

// Preference entries that hold Base64 of a text.
namespace plummet {

void StoreText(const std::string& key, std::string_view text);

// Hands the entry's text to `read`; false when there is none or it is unreadable. An entry that does not
// decode, or that makes `read` throw, is logged and moved to its key + ".bad", so that it can be rescued.
bool ReadStoredText(const std::string& key, const std::function<void(const std::string&)>& read);

}  // namespace plummet

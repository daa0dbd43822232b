#include "services/sdk/pairs.h"

#include <algorithm>
#include <stdexcept>

namespace plummet {

std::string PairList::ToString() const {
  std::string text;
  for (const auto& [key, value] : pairs_) text += key + SplitKey + value + SplitArray;
  return text;
}

void PairList::Add(const std::string& key, const PairValue& value) {
  if (key.empty()) return;
  const auto hasKey = [&](const auto& pair) { return pair.first == key; };
  if (!value.text) {
    std::erase_if(pairs_, hasKey);
  } else if (std::ranges::any_of(pairs_, hasKey)) {
    throw std::invalid_argument("the event already has the key " + key);
  } else {
    pairs_.emplace_back(key, *value.text);
  }
}

}  // namespace plummet

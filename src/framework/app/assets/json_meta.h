#pragma once

#include <optional>
#include <string>

#include "platform/core/data/record.h"

namespace plummet {

// The configuration documents, by name without folder or extension. A missing document is logged and gives
// nothing; one that does not parse throws.
class SJsonMeta {
 public:
  static std::optional<std::string> LoadText(const std::string& name);

  template <class T>
  static std::optional<T> LoadOrigin(const std::string& name, std::string& originData) {
    const auto text = LoadText(name);
    originData = text.value_or("");
    if (!text) return std::nullopt;
    return LoadData<T>(*text);
  }

  template <class T>
  static std::optional<T> Load(const std::string& name) {
    std::string text;
    return LoadOrigin<T>(name, text);
  }

  template <class T>
  static T LoadData(std::string_view text) {
    return Record::Parse<T>(text);
  }
};

}  // namespace plummet

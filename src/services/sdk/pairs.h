#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plummet {

// A value on its way to the native layer: a text, a whole number, a truth value, or none.
struct PairValue {
  PairValue() = default;
  PairValue(std::nullptr_t) {}
  PairValue(std::string value) : text(std::move(value)) {}
  PairValue(const char* value) : text(value) {}
  PairValue(int value) : text(std::to_string(value)) {}
  PairValue(int64_t value) : text(std::to_string(value)) {}
  PairValue(bool value) : text(value ? "True" : "False") {}

  std::optional<std::string> text;
};

using KeyValues = std::vector<std::pair<std::string, PairValue>>;

// Keys and values in the order of their adding, as the native layer takes them: "key,value#key,value#".
class PairList {
 public:
  static constexpr char SplitKey = ',';
  static constexpr char SplitArray = '#';

  std::string ToString() const;

 protected:
  // An empty key is ignored, no value removes the key, and adding a key twice throws.
  void Add(const std::string& key, const PairValue& value);

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// The chained operations of an event whose first two values go under keys of their own.
template <class Event>
class Pairs : public PairList {
 public:
  Event& Put(const std::string& key, const PairValue& value) {
    Add(key, value);
    return Self();
  }
  Event& Put(const KeyValues& pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
    return Self();
  }
  Event& Put1(const PairValue& value) { return Put(key1_, value); }
  Event& Put2(const PairValue& value) { return Put(key2_, value); }
  Event& Put12(const PairValue& value1, const PairValue& value2) {
    if (value1.text) Put1(value1);
    if (value2.text) Put2(value2);
    return Self();
  }

 protected:
  Pairs(const char* key1, const char* key2) : key1_(key1), key2_(key2) {}

 private:
  Event& Self() { return static_cast<Event&>(*this); }

  const char* key1_;
  const char* key2_;
};

// The statistics that go with an advertisement call.
struct AdEvent : Pairs<AdEvent> {
  AdEvent() : Pairs("ext_key1", "ext_key2") {}
};

}  // namespace plummet

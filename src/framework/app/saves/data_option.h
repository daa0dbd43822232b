#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "platform/core/data/record.h"

namespace plummet {

// One saved record and its place in the preferences. Its owner changes it in place and marks it dirty.
class ISDataOption {
 public:
  ISDataOption(std::string key, std::type_index type) : name(std::move(key)), dataType(type) {}
  ISDataOption(const ISDataOption&) = delete;
  virtual ~ISDataOption() = default;

  // The record is written once it has been dirty for the save interval, or in the next frame if asked.
  void SetDirty(bool saveOnUpdate = false) {
    isDirty = true;
    if (saveOnUpdate) savePassTime = saveInterval;
  }
  // Hands a dirty record to the preferences now; they are flushed in the next frame.
  void SaveNow();
  // Moves in the record that an older release kept under another key. False when there is none or it cannot
  // be read; it then stays where it is.
  bool TakeOver(const std::string& oldKey);

  // The record without its type. Writing one of another type throws.
  virtual std::any storeObject() const = 0;
  virtual void storeObject(const std::any& record) = 0;

  virtual void MakeFresh() = 0;
  virtual void FromJson(const std::string& text) = 0;
  virtual std::string ToJson() const = 0;

  const std::string name;
  const std::type_index dataType;
  bool isDirty = false;
  float saveInterval = 10;
  float savePassTime = 0;
};

// T is a plain struct with `Describe(Record&)` and a `static constexpr kFullName`, which ends its key.
// The option and its record stay at their addresses for the whole run.
template <class T>
class SDataOption final : public ISDataOption {
 public:
  explicit SDataOption(std::string key) : ISDataOption(std::move(key), typeid(T)) {}

  std::any storeObject() const override { return data; }
  void storeObject(const std::any& record) override { data = std::any_cast<const T&>(record); }

  void MakeFresh() override { data = T{}; }
  void FromJson(const std::string& text) override { data = Record::Parse<T>(text); }
  std::string ToJson() const override { return Record::ToText(data); }

  T data{};
};

}  // namespace plummet

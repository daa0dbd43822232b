#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/data/record.h"

namespace plummet {

class ISGameCoreVersion {
 public:
  virtual ~ISGameCoreVersion() = default;
  virtual int GetVersion() const = 0;
  virtual int GetSubVersion() const = 0;
  // The oldest sub-version that this one may replace.
  virtual int GetMinSubVersion() const = 0;
};

// Decides whether a numeric configuration from the A/B service replaces the one in use, keeps the accepted
// one across runs, and pins the player to the version first played, so that an update never changes their
// numbers. When a replacement is returned, `originData` receives its JSON.
class SGameCoreAbManager {
 public:
  static constexpr char kVersionKey[] = "PlayCoreDataVersion";
  static constexpr char kReplacementKey[] = "AbGameCoreData";

  // Throws to refuse a replacement, which then counts as one that does not parse.
  template <class T>
  using Validate = std::type_identity_t<std::function<void(const T& config, const std::string& json)>>;

  // 0 until the player is pinned.
  static int GetGameCoreVersion();
  static void SaveGameCoreVersion(const ISGameCoreVersion& config);

  // At boot: the built-in configuration, or the stored replacement.
  template <class T>
  static T LoadFromAbGameCoreData(const T& builtIn, std::string& originData, Validate<T> validate = {}) {
    T stored;
    return TakeStored(builtIn, ReaderInto(stored, validate), originData) ? stored : builtIn;
  }

  // On entering the main scene: the configuration in use, or the delivered Base64 text's.
  template <class T>
  static T UpdateAbGameCoreData(const T& inUse, const std::string& delivery, std::string& originData,
                                Validate<T> validate = {}) {
    T delivered;
    return TakeDelivered(inUse, delivery, ReaderInto(delivered, validate), originData) ? delivered : inUse;
  }

 private:
  using Reader = std::function<const ISGameCoreVersion&(const std::string& json)>;

  template <class T>
  static Reader ReaderInto(T& config, const Validate<T>& validate) {
    return [&](const std::string& json) -> const ISGameCoreVersion& {
      config = Record::Parse<T>(json);
      if (validate) validate(config, json);
      return config;
    };
  }

  static bool TakeStored(const ISGameCoreVersion& builtIn, const Reader& read, std::string& originData);
  static bool TakeDelivered(const ISGameCoreVersion& inUse, const std::string& delivery, const Reader& read,
                            std::string& originData);
};

}  // namespace plummet

#pragma once

#include <memory>
#include <vector>

#include "framework/app/saves/data_option.h"
#include "platform/core/handle.h"
#include "platform/core/scope.h"

namespace plummet {

// Keeps the saved records, each as Base64 of its JSON in the preferences. In play it writes at most one dirty
// record a frame; on pause and on quit it writes them all.
class SDataManager : public Tracked {
 public:
  static SDataManager& instance() { return Single<SDataManager>(); }
  void CheckInit();

  // The first request loads the record. A missing or unreadable one starts fresh.
  template <class T>
  static SDataOption<T>& GetOption() {
    ISDataOption* known = Find(typeid(T));
    return known ? static_cast<SDataOption<T>&>(*known) : AddOption<T>(KeyFor(T::kFullName));
  }

  template <class T>
  static SDataOption<T>& AddOption(std::string key) {
    return static_cast<SDataOption<T>&>(Adopt(std::make_unique<SDataOption<T>>(std::move(key))));
  }

  static void LoadData(ISDataOption& option);
  static void LoadAllData();

  static void SaveData(const ISDataOption& option);
  static void SaveDataNow(ISDataOption& option);
  static void SaveAllDataNow();
  // Every dirty record goes out in the next frames.
  static void SaveAllDataOnFrame();
  // Every dirty record reaches the store now, in one save: for a change that spans records, such as a
  // purchase, of which a kill must not keep one half.
  static void SaveAllDataTogether();
  static void NeedFlushData() { instance().needFlush_ = true; }

  static void Update();

 private:
  static std::string KeyFor(std::string_view fullName);
  static ISDataOption* Find(std::type_index type);
  static ISDataOption& Adopt(std::unique_ptr<ISDataOption> option);
  static void FlushIfNeeded();

  std::vector<std::unique_ptr<ISDataOption>> options_;
  bool needFlush_ = false;
  bool isInit_ = false;
};

}  // namespace plummet

#pragma once

#include <vector>

#include "platform/core/data/record.h"

namespace plummet {

// Base of whatever is handed to a view or sent with an event. The receiver copies what it wants to keep.
struct IData {
  virtual ~IData() = default;

  // Throws when it is not a T.
  template <class T>
  const T& As() const {
    return dynamic_cast<const T&>(*this);
  }
};

// A row of the spreadsheet system's configuration, and all of them.
struct KZConfigData {
  void Describe(Record&) {}
};

struct KZConfigDatas {
  void Describe(Record& member) { member("datas", datas); }

  std::vector<KZConfigData> datas;
};

}  // namespace plummet

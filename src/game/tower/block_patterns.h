#pragma once

#include <map>
#include <vector>

#include "platform/core/scope.h"

namespace plummet {

// For each shape, the patterns that its rings may have: one number for each piece, 1 white and 0 black.
class BlockConfig {
 public:
  using Table = std::vector<std::vector<int>>;

  static void InitConfig();
  static const std::map<int, Table>& Config() { return Single<BlockConfig>().tables_; }

 private:
  std::map<int, Table> tables_;
};

}  // namespace plummet

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"

namespace plummet::ui {

// A panel's switch between named pages, which decide what its children show. It starts on the first page.
class Controller : public Tracked {
 public:
  Controller(std::string name, std::vector<std::string> pages);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& Pages() const { return pages_; }
  bool HasPage(std::string_view page) const;

  const std::string& Page() const { return pages_[index_]; }
  int Index() const { return index_; }
  // A page that it does not have is logged as an error and changes nothing.
  void Select(std::string_view page);
  void SelectIndex(int index);

  Signal<> changed;

 private:
  std::string name_;
  std::vector<std::string> pages_;
  int index_ = 0;
};

}  // namespace plummet::ui

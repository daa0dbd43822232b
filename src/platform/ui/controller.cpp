/*
 * Holds an ordered list of pages and the index of the current one. Selecting by name looks up the
 * index and goes on to SelectIndex, which tells the listeners of `changed`.
 */
#include "platform/ui/controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace plummet::ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)) {
  // Page() reads the list unchecked, so index 0 has to exist from the start.
  if (pages_.empty()) throw std::runtime_error(fmt::format("The controller \"{}\" has no pages", name_));
}

bool Controller::HasPage(std::string_view page) const {
  return std::ranges::find(pages_, page) != pages_.end();
}

void Controller::Select(std::string_view page) {
  if (!HasPage(page)) return LogError(fmt::format("The controller \"{}\" has no page \"{}\"", name_, page));
  SelectIndex(static_cast<int>(std::ranges::find(pages_, page) - pages_.begin()));
}

void Controller::SelectIndex(int index) {
  if (index < 0 || index >= std::ssize(pages_)) {
    return LogError(fmt::format("The controller \"{}\" has no page number {}", name_, index));
  }
  // The index is stored before the signal, so listeners see the new page; choosing the current
  // page again signals nothing.
  if (std::exchange(index_, index) != index) changed.Emit();
}

}  // namespace plummet::ui

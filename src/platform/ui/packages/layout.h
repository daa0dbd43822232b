#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/ease.h"
#include "platform/ui/packages/setting.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

// One property's part in a transition.
struct TransitionStep {
  Setting to;
  std::optional<Value> from;
  float start = 0;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  // It has a `from`, and no earlier step sets the same.
  bool waitsAtStart = false;
};

struct TransitionLayout {
  std::string name;
  bool automatic = false;
  bool loops = false;
  float length = 0;
  // In the order of their starts.
  std::vector<TransitionStep> steps;
};

// A component file or one of its children, read once so that building a widget needs no JSON.
struct Layout {
  using Names = std::vector<std::string>;
  using Settings = std::vector<Setting>;

  // Items that it names are made whole URLs. A fault throws.
  static Layout Parse(std::string_view json, const std::string& package);

  std::string name;
  std::string item;
  std::string kind;
  std::string hole;
  Relation pin = Relation::None;
  // In the order in which they are applied.
  Settings settings;
  std::map<std::string, Names> controllers;
  // Both by controller.
  std::map<std::string, Names> shownOn;
  std::map<std::string, std::map<std::string, Settings>> pages;
  std::vector<Layout> children;
  std::vector<std::shared_ptr<const TransitionLayout>> transitions;
};

}  // namespace plummet::ui

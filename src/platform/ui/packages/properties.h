#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/ui/packages/value.h"

namespace plummet::ui {

class Widget;

// Something that a layout can say about a class of widget.
struct Property {
  enum class Type { Flag, Numbers, Color, Word, Item };

  // All of one name, which have one type and serve different classes; empty for an unknown name. The order
  // of their addresses is the order in which a layout's properties are applied.
  static std::span<const Property> Named(std::string_view name);

  std::string_view name;
  Type type;
  bool (*fits)(Widget&);
  std::function<Value(Widget&)> get;
  std::function<void(Widget&, const Value&)> set;
  // For position and size: how far the widget's relations have taken the value from its layout's.
  Vec4 (*drift)(const Widget&) = nullptr;
  // It shapes the box, and so comes before the children.
  bool early = false;
};

}  // namespace plummet::ui

#pragma once

#include <span>
#include <string>

#include "platform/ui/packages/properties.h"

namespace plummet::ui {

// One property's value, or one controller's page, for a widget or for something inside it. Whatever does not
// fit the widget throws.
struct Setting {
  // The widget at `path` below `owner`, or that itself.
  Widget& Target(Widget& owner) const;
  // As the layout stands at this moment.
  void Apply(Widget& owner) const;

  // For pages and transitions, which act after relations have moved things: in the layout's own numbers.
  Value Read(Widget& target) const;
  void Write(Widget& target, Value written) const;

  bool IsScale() const { return !properties.empty() && properties[0].name == "scale"; }
  bool IsEarly() const { return path.empty() && !properties.empty() && properties[0].early; }
  bool SetsSameAs(const Setting& other) const;

  std::string path;
  // Empty when `controller` is meant.
  std::span<const Property> properties;
  std::string controller;
  Value value;
};

}  // namespace plummet::ui

/*
 * Finds the widget that a setting is for and hands the value to the first property that fits it. A
 * setting without properties selects a page of the panel's controller instead. Apply passes the
 * stored value on as it is, while Read takes the drift out and Write adds it, so a value that is
 * read and written back under the same drift lands where it was.
 */
#include "platform/ui/packages/setting.h"

#include <fmt/core.h>

#include "platform/ui/panel.h"

namespace plummet::ui {
namespace {

Panel& AsPanel(Widget& widget) {
  Panel* panel = widget.As<Panel>();
  if (!panel)
    throw std::runtime_error(fmt::format("the {} \"{}\" has nothing inside", widget.Kind(), widget.name));
  return *panel;
}

const Property& Fitting(std::span<const Property> properties, Widget& widget) {
  for (const Property& property : properties) {
    if (property.fits(widget)) return property;
  }
  throw std::runtime_error(
      fmt::format("the {} \"{}\" has no \"{}\"", widget.Kind(), widget.name, properties[0].name));
}

void Put(const Setting& setting, Widget& target, const Value& value) {
  if (setting.properties.empty()) {
    AsPanel(target).GetController(setting.controller).Select(std::get<std::string>(value));
  } else {
    Fitting(setting.properties, target).set(target, value);
  }
}

void AddDrift(const Setting& setting, const Widget& target, float sign, Value& value) {
  if (setting.properties.empty() || !setting.properties[0].drift) return;
  std::get<Vec4>(value) += sign * setting.properties[0].drift(target);
}

}  // namespace

Widget& Setting::Target(Widget& owner) const { return path.empty() ? owner : AsPanel(owner).Get(path); }

void Setting::Apply(Widget& owner) const { Put(*this, Target(owner), value); }

Value Setting::Read(Widget& target) const {
  if (properties.empty()) return AsPanel(target).GetController(controller).Page();
  Value read = Fitting(properties, target).get(target);
  AddDrift(*this, target, -1, read);
  return read;
}

void Setting::Write(Widget& target, Value written) const {
  // With a drift of 20, a written 100 is set as 120, and Read turns that 120 back into 100.
  AddDrift(*this, target, 1, written);
  Put(*this, target, written);
}

bool Setting::SetsSameAs(const Setting& other) const {
  // The values are left out, and properties are compared by where their span starts.
  return path == other.path && properties.data() == other.properties.data() && controller == other.controller;
}

}  // namespace plummet::ui

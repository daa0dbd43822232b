#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/ui_tree.h"
#include "platform/ui/widget.h"

// Looking at the UI as a player does. A loose path is names joined with "/", each anywhere inside the one
// before it, such as "GetAwardView/claim". A name is a widget's own or its item's. Only shown widgets count.
// IsReachable(widget), from ui_tree.h, tells whether a touch gets to one.
namespace plummet {

// In drawing order.
std::vector<ui::Widget*> FindAllShown(std::string_view path);
// The topmost that a touch reaches, or else the topmost; null when there is none.
ui::Widget* FindShown(std::string_view path);
// The same, but throws, naming the path.
ui::Widget& Shown(std::string_view path);

// In window pixels.
Vec2 CenterOf(const ui::Widget& widget);
// What the player reads on a text, or on the texts inside any other widget, joined with spaces.
std::string TextOf(ui::Widget& widget);

}  // namespace plummet

#pragma once

#include "platform/core/data/json_fwd.h"
#include "platform/ui/widget.h"

namespace plummet {

// The shown widgets from the stage's root down. Each node has name, kind, rect, alpha, grayed, text, icon,
// pages, hit and children.
Json DescribeUi();

// Its own name, or else its item's.
std::string NameInTree(const ui::Widget& widget);
// Whether a touch on its centre reaches it or something inside it.
bool IsReachable(const ui::Widget& widget);

}  // namespace plummet

#pragma once

#include <string_view>

#include "platform/core/data/json_fwd.h"
#include "platform/scene/component.h"

namespace plummet {

// The UI-automation agent: it lets a host inside the process read the UI and type into it. It opens no port.
class AutomationAgent : public Component {
 public:
  Json ReadUi() const;
  // Replaces the text of the focused input, as typing would. Throws when no input has the focus.
  void Type(std::string_view text, bool submit) const;
};

}  // namespace plummet

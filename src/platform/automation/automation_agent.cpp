/*
 * Reads the UI as JSON and types into whichever input has the focus.
 */
#include "platform/automation/automation_agent.h"

#include <nlohmann/json.hpp>

#include "platform/automation/ui_tree.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/input.h"

namespace plummet {

Json AutomationAgent::ReadUi() const { return DescribeUi(); }

void AutomationAgent::Type(std::string_view text, bool submit) const {
  const Handle<ui::Input> input = ui::Stage::Focused();
  if (!input) throw std::runtime_error("no input has the focus");
  input->Retype(text);
  // Retyping may bring about the end of the input, so the handle is tested again.
  if (submit && input) input->Submit();
}

}  // namespace plummet

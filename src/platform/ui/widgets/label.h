#pragma once

#include "platform/ui/panel.h"

namespace plummet::ui {

// A panel whose text and icon are those of its children "title" and "icon". Either may be absent.
class Label : public Panel {
 public:
  std::string_view Kind() const override { return "label"; }

  std::string GetText() const override;
  void SetText(const std::string& text) override;
  std::string GetIcon() const override;
  void SetIcon(const std::string& url) override;
};

}  // namespace plummet::ui

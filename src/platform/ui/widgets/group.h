#pragma once

#include "platform/ui/panel.h"

namespace plummet::ui {

// A panel that keeps its shown children side by side in the middle of its width. Each keeps its own y.
class Group : public Panel {
 public:
  std::string_view Kind() const override { return "group"; }

  float Gap() const { return gap_; }
  void SetGap(float gap);

 protected:
  void OnChildrenChanged() override;
  void OnResized(Vec2 change) override;

 private:
  float gap_ = 0;
};

}  // namespace plummet::ui

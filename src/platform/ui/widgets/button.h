#pragma once

#include "platform/ui/widgets/label.h"

namespace plummet::ui {

// A label that takes touches all over its box and sinks under the finger. Sinking leaves Scale() alone.
class Button : public Label {
 public:
  Button();
  std::string_view Kind() const override { return "button"; }

  bool sinks = true;

  // Shown by the controller "selected", pages "no" and "yes", if it has one. A list sets it.
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);

  Affine ContentToLocal() const override;

 protected:
  void Advance(float seconds) override;

 private:
  bool selected_ = false;
  float depth_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace plummet::ui

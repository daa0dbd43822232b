#pragma once

#include <functional>
#include <string>

#include "platform/core/handle.h"

namespace plummet {

namespace ui {
class Text;
}

// A small switch for testers in a corner of the screen. Outside test mode there is none.
class TestModeButton : public Tracked {
 public:
  enum class Corner { BottomLeft, BottomRight };

  // Only the first call makes one.
  void Create(Corner corner, std::function<void()> onTouch);
  void SetText(const std::string& text);
  void Hide();

 private:
  Handle<ui::Text> text_;
};

}  // namespace plummet

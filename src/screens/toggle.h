#pragma once

#include <functional>

#include "platform/ui/panel.h"

namespace plummet {

enum class ToggleType { Open, Close };

// Makes a switch of a button whose controller "c1" has the pages "open" and "close". A click flips it for as
// long as this object lives.
class GDToggleTools : public Tracked {
 public:
  explicit GDToggleTools(ui::Panel& toggle);
  GDToggleTools(const GDToggleTools&) = delete;

  // Without telling the callback.
  void SetType(bool open);
  // There is one callback at most.
  void AddClick(std::function<void(ToggleType)> callback) { m_Callback = std::move(callback); }
  void RemoveClick() { m_Callback = nullptr; }

 private:
  void Flip();

  Handle<ui::Controller> m_Controller;
  std::function<void(ToggleType)> m_Callback;
  ToggleType m_ToggleType = ToggleType::Open;
};

}  // namespace plummet

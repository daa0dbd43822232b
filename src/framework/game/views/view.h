#pragma once

#include "framework/game/systems/data.h"
#include "platform/ui/panel.h"

namespace plummet {

// A full-screen view that, unlike a dialog, leaves the game running. It can own listeners, tweens and
// routines until its component is disposed. A subclass may name its component with a `static constexpr
// kName`.
class IFView : public Tracked {
 public:
  // Throws when the component has no such T.
  template <class T = ui::Widget>
  T& Child(std::string_view path) const {
    return ViewComponent->Get<T>(path);
  }

  Handle<ui::Panel> ViewComponent;

 protected:
  // At every opening.
  virtual void _Show() {}
  // Once, after the first _Show.
  virtual void _Init() {}
  // Last at every opening, and at every refresh. The data may be null.
  virtual void _RefreshData(const IData* /*data*/) {}
  // The base version disposes the component and the dimming layer; an override may animate first.
  virtual void _Close();

  void ShowModelLayer();

  Handle<ui::Widget> modalLayer;

 private:
  friend class UIViewSys;
};

}  // namespace plummet

#pragma once

#include "platform/ui/panel.h"

namespace plummet::ui {

// How a loader sizes its content: as large as fits, to the whole box, or not at all. It is always centred.
enum class LoaderFit { Contain, Stretch, None };

// A box that shows whichever item its icon names, be it a picture, a clip or a component, as its one child.
class Loader : public Panel {
 public:
  Loader() { opaque = true; }
  std::string_view Kind() const override { return "loader"; }

  // An empty URL empties it; a wrong one does too, and is logged as an error.
  std::string GetIcon() const override { return icon_; }
  void SetIcon(const std::string& url) override;
  // Null while it is empty.
  Widget* Content() const { return content_.Get(); }

  LoaderFit Fit() const { return fit_; }
  void SetFit(LoaderFit fit);

 protected:
  void OnResized(Vec2 change) override;

 private:
  void Place();

  std::string icon_;
  Handle<Widget> content_;
  Vec2 naturalSize_{0};
  LoaderFit fit_ = LoaderFit::Contain;
};

}  // namespace plummet::ui

#pragma once

#include <functional>
#include <set>
#include <string>

#include "framework/app/ui/click_times.h"
#include "framework/app/ui/name_tree.h"
#include "framework/app/util/util.h"
#include "platform/ui/panel.h"

namespace plummet {

// A modal window: a dark layer, a show animation, the hooks below, a hide animation, and then it disposes
// itself. The game pauses while any is open. A dialog is a widget, so it can own listeners, tweens and
// routines, and those may capture `this`:
//
//   class GiftDialog : public SDialogX<GiftDialog> {
//    public:
//     static constexpr std::string_view kName = "GiftDialog";
//     void InitData(int gold) { gold_ = gold; }
//
//    private:
//     void OnInit() override { SetContentWith("Gift", "GiftDialog", FixMode::Center); }
//     void OnEnter() override { Child("amount").SetText(std::to_string(gold_)); }
//     void InitTouchListener() override { AddButtonClick("claim", &GiftDialog::Claim); }
//   };
//
//   GiftDialog::OpenDialog(50);
class SDialog : public ui::Panel {
 public:
  enum class FixMode { Center, Full };

  // For the dialog manager. `initData` hands the opener's arguments over before any hook runs.
  void Open(const std::function<void()>& initData = {});
  void Close();
  bool isOpen() const { return isOpen_; }

  // These throw until SetContentWith has run; Child also throws when the content has no such T.
  ui::Panel& contentPane() const { return *content_; }
  template <class T = ui::Widget>
  T& Child(std::string_view path) const {
    return content_->Get<T>(path);
  }
  void SelectPage(std::string_view controller, std::string_view page) const;
  SNameTree& names();

  // After the dialog's own OnClose.
  Signal<> onClose;

 protected:
  // In this order on opening, with the show animation started after OnInit, which calls SetContentWith.
  virtual void OnInit() = 0;
  virtual void OnEnter() {}
  virtual void InitTouchListener() {}
  // When Close is called, and when the dialog has left the stage.
  virtual void OnClose() {}
  virtual void OnExit() {}
  // When the dialog cannot be made, after OnClose and onClose as at a close. A dialog whose buttons lead the
  // game on goes on from here, as a player who declines would.
  virtual void OnUnmade() {}

  // True when the content brings its own show animation.
  virtual bool useContentAnimation() const { return false; }
  virtual void DoShowAnimation();
  // Until this is called the dialog takes no touches.
  virtual void OnShowAnimationFinish();
  virtual float closeScaleDur() const { return 0.2f; }
  virtual float closeFadeDur() const { return 0.2f; }
  virtual void DoHideAnimation();
  virtual void OnCloseAnimationFinish();

  virtual float modalLayerAlpha() const { return 0.8f; }
  virtual void ShowModelLayer();
  virtual void OnTouchModalLayer() {}
  virtual void RemoveModalLayer();
  // Empty without one, and from the close on.
  Handle<ui::Widget> modalLayer() const { return modalLayer_; }

  // A button "closeButton", in the content or in its "frame", closes the dialog.
  void SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode);

  // Clicks that come within the interval of the last accepted one are ignored. A missing button is logged
  // and gives null.
  ui::Widget* AddButtonClick(Handle<ui::Widget> button, std::function<void()> callback,
                             float clickInterval = 0);
  ui::Widget* AddButtonClick(std::string_view path, std::function<void()> callback, float clickInterval = 0) {
    return AddButtonClick(content_->Find(path), std::move(callback), clickInterval);
  }
  template <class Dialog>
  ui::Widget* AddButtonClick(std::string_view path, void (Dialog::*method)(), float clickInterval = 0) {
    return AddButtonClick(path, std::bind_front(method, static_cast<Dialog*>(this)), clickInterval);
  }

  // Has the advertisement of this point prepared, once for each dialog.
  void PreShow(const std::string& pointName);
  static void DisabledAllTouch(ui::Widget& widget);
  template <class T>
  static T TryGetArgs(const std::vector<std::any>& args, int index, T defaultValue) {
    return Util::TryGetArgs(args, index, std::move(defaultValue));
  }

 private:
  void OnLeftStage();
  void TakeOut();
  void GoOnWithout();

  bool isOpen_ = false;
  Handle<ui::Panel> content_;
  Handle<ui::Widget> modalLayer_;
  SNameTree names_;
  ClickTimes clickTimes_;
  std::set<std::string> preShown_;
};

}  // namespace plummet

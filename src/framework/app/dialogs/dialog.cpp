/*
 * Takes a dialog from opening to disposal. Open hands over the arguments, puts up the dark layer,
 * enters the stage and calls the hooks; Close tells the manager, calls the close hooks and leaves
 * the hide animation to dispose of the widget. A failure while opening ends in TakeOut or
 * GoOnWithout instead. These paths share isOpen_, which is cleared before the manager hears of the
 * close, so that leaving the stage afterwards does not report it again.
 */
#include "framework/app/dialogs/dialog.h"

#include <fmt/core.h>

#include "framework/app/dialogs/dialog_manager.h"
#include "framework/app/dialogs/needs.h"
#include "framework/app/root/player.h"
#include "framework/app/ui/full_screen.h"
#include "platform/core/port.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "platform/ui/widgets/button.h"

namespace plummet {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kContentShowSeconds = 0.6f;
constexpr float kScaleBeforeShow = 0.7f;
constexpr float kScaleAfterHide = 1.2f;

}  // namespace

void SDialog::Open(const std::function<void()>& initData) {
  if (std::exchange(isOpen_, true)) return;
  if (SDialogManager::IsUnmakeable(name)) {
    // The arguments are handed over even though nothing will be shown, since OnClose and OnUnmade
    // may need them. The guard keeps a failure here from stopping GoOnWithout.
    Guarded([&] {
      if (initData) initData();
    });
    return GoOnWithout();
  }
  On(ui::Event::RemovedFromStage, this, [this] { OnLeftStage(); });
  try {
    if (initData) initData();
    ShowModelLayer();
    ui::Stage::Root().Add(*this);
    opaque = false;
    SDialogManager::OnDialogOpen(*this);
    OnInit();
    DoShowAnimation();
    OnEnter();
    InitTouchListener();
  } catch (const std::exception& failure) {
    SDialogManager::MarkUnmakeable(name);
    // The opener gets the exception and answers for whatever waits, so neither OnClose nor onClose
    // runs on this branch.
    if (SDialogManager::IsOpenerAnswering()) {
      TakeOut();
      throw;
    }
    LogError(fmt::format("The dialog {} cannot be made, and the game goes on without it: {}", name,
                         failure.what()));
    GoOnWithout();
  }
}

// Half a dialog would hold the game paused behind a layer that nothing removes.
void SDialog::TakeOut() {
  isOpen_ = false;
  SDialogManager::OnDialogClose(*this);
  Dispose();
}

// Whatever waits for its close would wait for ever.
void SDialog::GoOnWithout() {
  isOpen_ = false;
  SDialogManager::OnDialogClose(*this);
  // One guard covers all three calls: a failure skips those after it, but the dialog is still
  // disposed of.
  Guarded([this] {
    OnClose();
    onClose.Emit();
    OnUnmade();
  });
  Dispose();
}

void SDialog::Close() {
  // A second Close, even one made from OnClose, does nothing. The manager forgets the dialog
  // before the hooks run, so a hook that opens the same class gets a new dialog and not this one.
  if (!std::exchange(isOpen_, false)) return;
  SDialogManager::OnDialogClose(*this);
  Guarded([this] { OnClose(); });
  onClose.Emit();
  DoHideAnimation();
  DisabledAllTouch(*this);
  RemoveModalLayer();
  SPlayer::RemoveAllListener(this);
}

void SDialog::OnLeftStage() {
  // Still true only when something other than Close took the dialog off the stage; without this
  // report the manager would not resume the game here.
  if (std::exchange(isOpen_, false)) SDialogManager::OnDialogClose(*this);
  SPlayer::RemoveAllListener(this);
  RemoveModalLayer();
  OnExit();
}

void SDialog::SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode) {
  if (content_) content_->Dispose();
  ui::Panel& content = ui::Packages::Create<ui::Panel>(pkgName, resName);
  content_ = content;
  content.name = name;
  content.opaque = false;
  SetSize(content.Size());
  Add(content).Follow(*this, ui::Relation::Size);
  touchable = focusable = false;

  for (const char* path : {"frame.closeButton", "closeButton"}) {
    if (auto* button = content.Find<ui::Button>(path)) button->OnClick(this, [this] { Close(); });
  }

  if (fixMode == FixMode::Full) {
    KeepFullScreen(*this);
  } else {
    CenterIn(ui::Stage::Root().Size());
    Follow(ui::Stage::Root(), ui::Relation::Center | ui::Relation::Middle);
  }
  // The show and hide animations scale about the pivot, so it is put in the middle.
  SetPivot(Vec2(0.5f));
  if (auto* translation = Port<DialogTranslation>::Find()) translation->AddObserver(content);
}

void SDialog::SelectPage(std::string_view controller, std::string_view page) const {
  content_->GetController(controller).Select(page);
}

SNameTree& SDialog::names() {
  // Set at each call, because SetContentWith may have replaced the content. Before there is any,
  // the dialog itself is the owner.
  names_.owner(content_ ? content_.Get() : this);
  return names_;
}

void SDialog::DoShowAnimation() {
  const auto finish = [this] { OnShowAnimationFinish(); };
  if (useContentAnimation()) {
    SetAlpha(1);
    // Fading from 1 to 1 changes nothing visible; it only serves as a timer that calls the finish
    // after 0.6 seconds, while the content plays its own animation.
    ui::TweenFade(*this, 1, kContentShowSeconds).OnComplete(finish);
    return;
  }
  SetScale(kScaleBeforeShow);
  SetAlpha(0);
  ui::TweenFade(*this, 1, kShowSeconds);
  ui::TweenScale(*this, Vec2(1), kShowSeconds).SetEase(Ease::OutBounce).OnComplete(finish);
}

// A dialog closed during its show animation must not become touchable again when that animation
// ends, hence isOpen_ and not true.
void SDialog::OnShowAnimationFinish() { touchable = focusable = isOpen_; }

void SDialog::DoHideAnimation() {
  ui::TweenScale(*this, Vec2(kScaleAfterHide), closeScaleDur()).SetEase(Ease::InCirc);
  // The end of the fade disposes of the dialog, so a closeScaleDur longer than closeFadeDur is cut
  // short.
  ui::TweenFade(*this, 0, closeFadeDur()).OnComplete([this] { OnCloseAnimationFinish(); });
}

void SDialog::OnCloseAnimationFinish() {
  if (!IsDisposed()) Dispose();
}

void SDialog::ShowModelLayer() {
  if (modalLayer_) return;
  modalLayer_ = AddModalLayer(modalLayerAlpha());
  modalLayer_->On(ui::Event::TouchEnd, this, [this] { OnTouchModalLayer(); });
}

void SDialog::RemoveModalLayer() {
  // The handle is emptied first, so the second call, from OnLeftStage after a Close, finds no
  // layer and returns.
  ui::Widget* layer = std::exchange(modalLayer_, nullptr).Get();
  if (!layer) return;
  // It still swallows touches while it fades, but a second tap must not repeat what the first one did.
  layer->Off(ui::Event::TouchEnd, this);
  layer->Off(ui::Event::Click, this);
  FadeModalLayerAway(*layer);
}

ui::Widget* SDialog::AddButtonClick(Handle<ui::Widget> button, std::function<void()> callback,
                                    float clickInterval) {
  if (!button) {
    LogError(fmt::format("Dialog:AddButtonClick could not found button:{}, in:{}", name,
                         content_ ? content_->Url() : ""));
    return nullptr;
  }
  button->OnClick(this, [=, this] {
    if (clickTimes_.Accept(button, clickInterval)) callback();
  });
  return button.Get();
}

void SDialog::PreShow(const std::string& pointName) {
  auto* ads = Port<AdPreparation>::Find();
  // The point is remembered only when the port exists, so a call made without it does not use up
  // the one preparation.
  if (ads && preShown_.insert(pointName).second) ads->PreShow(pointName);
}

void SDialog::DisabledAllTouch(ui::Widget& widget) {
  widget.touchable = false;
  if (auto* panel = widget.As<ui::Panel>()) {
    for (ui::Widget* child : panel->Children()) DisabledAllTouch(*child);
  }
}

}  // namespace plummet

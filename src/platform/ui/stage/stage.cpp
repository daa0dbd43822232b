#include "platform/ui/stage.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/text/fonts.h"
#include "platform/ui/packages/warmer.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/paint/picture_worker.h"
#include "platform/ui/stage/touches.h"
#include "platform/ui/widgets/input.h"

namespace plummet::ui {
namespace {

// The launch's first frames do not wait, so that the loading screen comes at once and its pictures as they
// are made.
constexpr int64_t kFirstWaitingFrame = 10;

Brush::Wait WaitIn(Stage::Purpose purpose) {
  if (purpose == Stage::Purpose::Still) return Brush::Wait::All;
  return Time::Frame() < kFirstWaitingFrame ? Brush::Wait::None : Brush::Wait::New;
}

void DrawTree(Panel& tree, Stage::Purpose purpose) {
  if (tree.ChildCount() == 0) return;
  Painter& painter = Painter::Get();
  Guarded([&] {
    tree.Draw(
        {.painter = &painter, .clip = {Vec2(0), Application::Get().screenSize}, .wait = WaitIn(purpose)});
  });
  painter.Finish();
}

bool CanTakeKeyboard(const Widget& input) {
  for (const Widget* widget = &input; widget; widget = widget->Parent()) {
    if (!widget->focusable || !widget->IsShown()) return false;
  }
  return input.IsOnStage();
}

}  // namespace

Widget& Adopt(std::unique_ptr<Widget> widget) {
  Widget& adopted = *widget;
  Stage::Keep(std::move(widget));
  return adopted;
}

Stage::Stage() {
  root_.name = "Root";
  backdrop_.name = "Backdrop";
  root_.onStage_ = backdrop_.onStage_ = true;
}

Stage::~Stage() = default;

Stage& Stage::Get() {
  Stage& stage = Single<Stage>();
  if (stage.fittedTo_ != Application::Get().screenSize) stage.Fit();
  return stage;
}

void Stage::Fit() {
  fittedTo_ = Application::Get().screenSize;
  const Vec2 window = glm::max(fittedTo_, 1);
  const float scale = std::min(window.x / designSize_.x, window.y / designSize_.y);
  for (Panel* tree : {&root_, &backdrop_}) {
    tree->scale_ = Vec2(scale);
    tree->SetSize(glm::ceil(window / scale - 0.01f));
  }
}

Panel& Stage::Root() { return Get().root_; }
Panel& Stage::Backdrop() { return Get().backdrop_; }

void Stage::SetDesignSize(Vec2 size) {
  Get().designSize_ = size;
  Get().Fit();
}

void Stage::Keep(std::unique_ptr<Widget> widget) {
  Widget* key = widget.get();
  Get().parentless_[key] = std::move(widget);
}

std::unique_ptr<Widget> Stage::Take(Widget& widget) {
  if (widget.parent_) {
    widget.pin_ = Relation::None;
    return widget.parent_->Release(widget);
  }
  auto kept = Get().parentless_.extract(&widget);
  if (!kept) throw std::logic_error("The widget \"" + widget.name + "\" did not come from ui::Make");
  return std::move(kept.mapped());
}

void Stage::Collect(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  if (const Panel* panel = widget.As<Panel>()) {
    for (const auto& child : panel->children_) Collect(*child, all);
  }
}

std::vector<Widget*> Stage::AllWidgets() {
  std::vector<Widget*> all;
  Collect(Backdrop(), all);
  Collect(Root(), all);
  for (const auto& [widget, owned] : Get().parentless_) Collect(*widget, all);
  return all;
}

int Stage::CountWidgets() { return static_cast<int>(AllWidgets().size()); }

Widget* Stage::WidgetAt(Vec2 pixels) {
  Panel& root = Root();
  return root.touchable && root.IsShown() ? root.HitTest(root.ScreenToLocal(pixels)) : nullptr;
}

bool Stage::Touch(const PointerEvent& event) { return Touches::Get().Deliver(event); }

Input* Stage::Focused() { return static_cast<Input*>(Get().focused_.Get()); }

void Stage::Focus(Input* input) {
  if (input && !CanTakeKeyboard(*input)) input = nullptr;
  Input* before = Focused();
  if (input == before) return;
  Get().focused_ = input;
  if (before) before->Emit(Event::FocusOut);
  if (input) input->Emit(Event::FocusIn);
}

const std::string& Stage::DefaultFont() { return Fonts::Get().Family(); }

void Stage::SetDefaultFont(const std::string& family) {
  Fonts::Get().SetFamily(family);
  ForgetTextsMadeAhead();
  for (Widget* widget : AllWidgets()) {
    if (Text* text = widget->As<Text>()) text->Invalidate();
  }
}

void Stage::Update(float seconds) {
  Focus(Focused());
  std::vector<Widget*> all;
  Collect(Backdrop(), all);
  Collect(Root(), all);
  // A widget whose frame fails would fail again in every frame, so it stops being updated.
  for (Widget* widget : all) {
    if (widget->updateFailed_) continue;
    try {
      if (widget->onStage_) widget->Advance(seconds);
      if (widget->onStage_) widget->OnUpdate();
    } catch (const std::exception& failure) {
      widget->updateFailed_ = true;
      LogFailure(failure);
    }
  }
}

bool Stage::OrderPictures(Purpose purpose) {
  const bool arrived = std::exchange(arrived_, false);
  const bool changed = std::exchange(changed_, false);
  const bool handedOver = PictureWorker::Get().HandOver();
  if (!changed && !arrived && !handedOver) return false;
  Painter& painter = Painter::Get();
  const auto pass = [&](Brush::Wait wait) {
    for (Panel* tree : {&backdrop_, &root_}) {
      Guarded([&] {
        tree->Draw({.painter = &painter,
                    .ordersOnly = true,
                    .clip = {Vec2(0), Application::Get().screenSize},
                    .wait = wait});
      });
    }
  };
  // First all that came or changed is ordered, for the worker to make side by side. Then what the frame
  // waits for is waited for, and all is placed, what the worker handed over included, before anything is
  // drawn: placing a picture among the frame's own drawing would make the graphics driver finish that
  // drawing first.
  const int edition = painter.SheetEdition();
  if (changed || arrived) pass(Brush::Wait::None);
  pass(WaitIn(purpose));
  // A sheet that started over has lost what was placed on it before.
  if (painter.SheetEdition() != edition) pass(Brush::Wait::None);
  return arrived;
}

void Stage::DrawBackdrop(Purpose purpose) {
  Get().opening_ = Get().OrderPictures(purpose);
  DrawTree(Backdrop(), purpose);
}

void Stage::Draw(Purpose purpose) {
  DrawTree(Root(), purpose);
  // A still is no frame of play, and leaves the warming alone.
  if (purpose == Purpose::Play) Single<Warmer>().Step(Root().Scale().x, Get().opening_);
}

}  // namespace plummet::ui

/*
 * Lets the user pick one of several choices from a popup list. Open builds the overlay and its
 * rows anew each time, Pick takes the chosen index, and Close disposes the overlay. The selection
 * is an index into the choices, with -1 for none.
 */
#include "platform/ui/widgets/combo_box.h"

#include <algorithm>

#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/list.h"

namespace plummet::ui {
namespace {

constexpr int kAboveEverything = 100000;

// Under the button, or over it when there is no room; as high as its rows, if the screen allows.
void PlacePopup(Panel& popup, const List& list, const Rect& button, Vec2 screen) {
  // The popup's height with the list's visible part swapped for its full content: popup 100, list
  // 80 and rows 300 want 320. With 180 below the button and 500 above, it opens upwards.
  const float wanted = popup.Height() + list.ContentSize().y - list.Height();
  const float below = screen.y - button.End().y, above = button.position.y;
  const bool opensDown = wanted <= below || below >= above;
  popup.SetHeight(std::min(wanted, opensDown ? below : above));
  // Needs the final height, because upwards the popup's bottom meets the button's top.
  popup.SetTopLeft({button.position.x, opensDown ? button.End().y : above - popup.Height()});
}

}  // namespace

ComboBox::ComboBox() {
  OnFirst(Event::Click, this, [this] { Open(); });
  OnFirst(Event::RemovedFromStage, this, [this] { Close(); });
}

void ComboBox::SetChoices(std::vector<Choice> choices) {
  // The open rows hold indexes into the old choices, so they go first.
  Close();
  choices_ = std::move(choices);
  SetSelectedIndex(0);
}

void ComboBox::SetSelectedIndex(int index) {
  index_ = index >= 0 && index < std::ssize(choices_) ? index : -1;
  SetText(index_ < 0 ? std::string() : choices_[index_].title);
}

std::string ComboBox::GetValue() const { return index_ < 0 ? std::string() : choices_[index_].value; }

void ComboBox::SetValue(std::string_view value) {
  // A value not found gives the size of the list as index, which SetSelectedIndex turns into -1.
  SetSelectedIndex(static_cast<int>(std::ranges::find(choices_, value, &Choice::value) - choices_.begin()));
}

// The popup lies on a clear sheet over the whole screen, so that a touch beside it only closes it.
void ComboBox::Open() {
  Close();
  if (choices_.empty()) return;
  Panel& root = Stage::Root();
  overlay_ = Make<Panel>();
  overlay_->name = "ComboPopup";
  overlay_->opaque = true;
  overlay_->SetSize(root.Size());
  overlay_->SetSortingOrder(kAboveEverything);
  overlay_->OnClick(this, [this] { Close(); });
  overlay_->Follow(root, Relation::Size);
  // Connected after the first SetSize, so only a later resize of the root closes the popup.
  overlay_->On(Event::Resized, this, [this] { Close(); });

  const Rect button = root.ToScreen().Inverse().Around(ScreenBox());
  Panel& popup = overlay_->Add(Packages::Create<Panel>(popupUrl));
  popup.SetWidth(button.size.x);
  List& list = popup.Get<List>("list");
  list.rowUrl = rowUrl;
  for (int index = 0; index < std::ssize(choices_); ++index) {
    Widget& row = list.AddRow();
    row.name = choices_[index].value;
    row.SetText(choices_[index].title);
    row.SetWidth(list.Width() - list.Layout().padding.x - list.Layout().padding.z);
    row.OnClick(this, [this, index] { Pick(index); });
  }
  list.SetSelectedIndex(index_);
  PlacePopup(popup, list, button, root.Size());
  if (index_ >= 0) list.ScrollToShow(list.ChildAt(index_));
  root.Add(*overlay_);
}

void ComboBox::Close() {
  if (overlay_) overlay_->Dispose();
}

void ComboBox::Pick(int index) {
  // This disposes the row whose click is still running; its memory lasts until the frame ends.
  Close();
  SetSelectedIndex(index);
  // Only a pick by the user emits this; SetSelectedIndex and SetValue stay silent.
  Emit(Event::Changed);
}

}  // namespace plummet::ui

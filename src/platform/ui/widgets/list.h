#pragma once

#include "platform/text/text_style.h"
#include "platform/ui/panel.h"
#include "platform/ui/widgets/scroller.h"

namespace plummet::ui {

enum class Flow { Column, Row, Grid };

struct ListLayout {
  Flow flow = Flow::Column;
  Vec2 gap{0};
  // Left, top, right, bottom.
  Vec4 padding{0};
  // Of each line, from left to right. A row is always centred from top to bottom.
  Align align = Align::Start;
};

// A panel that lines up its shown children, clips them, and scrolls along its flow (a grid scrolls down).
// Children are placed as if it were not scrolled. It emits Scroll whenever the position changes.
class List : public Panel {
 public:
  List();
  std::string_view Kind() const override { return "list"; }

  // Whether the finger can scroll it. A drag cancels the click.
  bool scrollsByTouch = true;
  // The item that AddRow makes.
  std::string rowUrl;

  const ListLayout& Layout() const { return layout_; }
  void SetLayout(const ListLayout& layout);
  Widget& AddRow();

  // The child last clicked, or -1. Buttons among the children are told.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);

  // All the children with the padding.
  Vec2 ContentSize() const { return contentSize_; }
  Vec2 ScrollPosition() const { return Axis() * scroller_.Position(); }
  // Kept within the content.
  void ScrollTo(Vec2 position, bool animated = false);
  void ScrollToShow(const Widget& child, bool animated = false);

  Affine ContentToLocal() const override { return Affine::Shift(-ScrollPosition()); }

 protected:
  // The child that holds the widget, or null when it is not inside one.
  Widget* RowAround(Widget* inside) const;
  void Advance(float seconds) override;
  void OnChildrenChanged() override;
  void OnResized(Vec2 change) override;

 private:
  Vec2 Axis() const { return layout_.flow == Flow::Row ? Vec2(1, 0) : Vec2(0, 1); }
  void OnTouchBegin(const EventInfo& touch);
  void OnTouchMove(const EventInfo& touch);
  void SelectClicked(const EventInfo& click);
  void ReportScroll();

  ListLayout layout_;
  Vec2 contentSize_{0};
  Scroller scroller_;
  float reportedPosition_ = 0;
  Vec2 touchedAt_{0};
  Handle<Widget> selected_;
};

}  // namespace plummet::ui

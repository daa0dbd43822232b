/*
 * Ties the property names used in layouts to getters and setters on the widget classes.
 * Property::Named hands out a run of neighbouring rows from one shared table, and layout settings
 * keep pointing at those rows. The place of a row also decides when it is applied, because the
 * layout reader sorts settings by the address of their row. Moving a row can therefore change how
 * a widget turns out, even though each row stands by itself.
 */
#include "platform/ui/packages/properties.h"

#include <algorithm>
#include <array>

#include "platform/core/scope.h"
#include "platform/ui/packages/property_makers.h"
#include "platform/ui/widgets/clip.h"
#include "platform/ui/widgets/combo_box.h"
#include "platform/ui/widgets/group.h"
#include "platform/ui/widgets/input.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/loader.h"
#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/shape.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/tree.h"

namespace plummet {

// The parameter has no name because only its type matters, to pick the overload. Both axes share
// the enum, so each value is listed twice: "left" and "top" are both Start.
static constexpr auto EnumNames(Align) {
  using enum Align;
  return std::to_array<Named<Align>>({{Start, "left"},
                                      {Center, "center"},
                                      {End, "right"},
                                      {Start, "top"},
                                      {Center, "middle"},
                                      {End, "bottom"}});
}

}  // namespace plummet

namespace plummet::ui {

static constexpr auto EnumNames(Fill) {
  using enum Fill;
  return std::to_array<Named<Fill>>({{None, "none"},
                                     {Right, "right"},
                                     {Left, "left"},
                                     {Up, "up"},
                                     {Down, "down"},
                                     {Clockwise, "clockwise"}});
}

static constexpr auto EnumNames(TextFit) {
  using enum TextFit;
  return std::to_array<Named<TextFit>>({{Shrink, "shrink"}, {Grow, "grow"}, {Height, "height"}});
}

static constexpr auto EnumNames(LoaderFit) {
  using enum LoaderFit;
  return std::to_array<Named<LoaderFit>>({{Contain, "contain"}, {Stretch, "stretch"}, {None, "none"}});
}

static constexpr auto EnumNames(Flow) {
  return std::to_array<Named<Flow>>({{Flow::Column, "column"}, {Flow::Row, "row"}, {Flow::Grid, "grid"}});
}

namespace {

// Marks a row as early and records how its drift is read. The drift function must give its numbers
// in the same places as the row's own value. Pivot and anchor pass none.
Property Early(Property property, Vec4 (*drift)(const Widget&) = nullptr) {
  property.early = true;
  property.drift = drift;
  return property;
}

Property NamingAnItem(Property property) {
  property.type = Property::Type::Item;
  return property;
}

// A style is got and set as a whole, so the row is made from that pair of methods and the one
// field that it stands for.
template <class T>
Property OfStyle(std::string_view name, T TextStyle::*field) {
  return Part(name, &Text::Style, &Text::SetStyle, field);
}

// Does for a list's layout what OfStyle does for a text's style.
template <class T>
Property OfList(std::string_view name, T ListLayout::*field) {
  return Part(name, &List::Layout, &List::SetLayout, field);
}

// Position in x and y, size in z and w. SetRect and DriftOfRect keep to the same places.
Vec4 GetRect(const Widget& widget) { return {widget.Position(), widget.Size()}; }
void SetRect(Widget& widget, Vec4 rect) {
  // Size goes first and position last, so the position asked for is what stands, whatever the
  // resizing did to it.
  widget.SetSize({rect.z, rect.w});
  widget.SetPosition(rect);
}

Vec2 GetCenter(const Widget& widget) { return widget.Box().Center(); }
// Works from the size at the time of the call: a centre of (100, 50) with a size of (40, 20) puts
// the top left at (80, 40). The size must be set before this, which is why "center" stands below
// the size rows in the table.
void SetCenter(Widget& widget, Vec2 center) { widget.SetTopLeft(center - widget.Size() * 0.5f); }

// Also serves "at" and "x", whose numbers are the leading ones of a rect.
Vec4 DriftOfRect(const Widget& widget) { return {widget.Drift().position, widget.Drift().size}; }
// Serves "width" as well, since the width comes first.
Vec4 DriftOfSize(const Widget& widget) { return {widget.Drift().size, 0, 0}; }
// Puts the y in front, where DriftOfRect has the x. DriftOfHeight does the same for the height.
Vec4 DriftOfY(const Widget& widget) { return Vec4(widget.Drift().position.y); }
Vec4 DriftOfHeight(const Widget& widget) { return Vec4(widget.Drift().size.y); }
Vec4 DriftOfCenter(const Widget& widget) {
  // When the pivot is the anchor, the position is that of the pivot; otherwise it is that of the
  // top left, hence 0. With a drift of 10 in x and 20 in width, the centre drifts by 10 + 20 * 0.5
  // = 20, but by only 10 when anchored at a pivot of 0.5.
  const Vec2 anchor = widget.IsPivotAnchor() ? widget.Pivot() : Vec2(0);
  return {widget.Drift().position + widget.Drift().size * (0.5f - anchor), 0, 0};
}

std::string GetFlip(const Picture& picture) {
  return std::string(picture.flipX ? "x" : "") + (picture.flipY ? "y" : "");
}
// Sets both axes every time, so "x" also turns off a flip in y, and an empty string clears both.
// Letters other than x and y are ignored.
void SetFlip(Picture& picture, const std::string& axes) {
  picture.flipX = axes.find('x') != axes.npos;
  picture.flipY = axes.find('y') != axes.npos;
}

// One shared instance holds the rows for good. The vector is const, so rows never move, and the
// spans and addresses taken from it stay valid.
struct Table {
  // Two rules govern the order. Rows of one name must be neighbours, as both rows of "gap" are, or
  // Named misses the later ones. A row whose setter depends on another must come after it: pivot
  // and anchor precede the rectangle, and sizes precede "center". SetPivot takes both the pivot
  // and the anchor flag, so each of those two rows passes on the current value of the other.
  // "text" and "title" reach the same methods, as do "url" and "icon"; if a layout gives both, the
  // lower row is applied last and wins.
  const std::vector<Property> rows{
      Early(Accessed<Widget>("pivot", &Widget::Pivot,
                             [](Widget& w, Vec2 pivot) { w.SetPivot(pivot, w.IsPivotAnchor()); })),
      Early(Accessed<Widget>("anchor", &Widget::IsPivotAnchor,
                             [](Widget& w, bool on) { w.SetPivot(w.Pivot(), on); })),
      Early(Accessed<Widget>("rect", GetRect, SetRect), DriftOfRect),
      Early(Accessed<Widget>("size", &Widget::Size, &Widget::SetSize), DriftOfSize),
      Early(Accessed<Widget>("width", &Widget::Width, &Widget::SetWidth), DriftOfSize),
      Early(Accessed<Widget>("height", &Widget::Height, &Widget::SetHeight), DriftOfHeight),
      Early(Accessed<Widget>("at", &Widget::Position, &Widget::SetPosition), DriftOfRect),
      Early(Accessed<Widget>("center", GetCenter, SetCenter), DriftOfCenter),
      Early(Accessed<Widget>("x", &Widget::X, &Widget::SetX), DriftOfRect),
      Early(Accessed<Widget>("y", &Widget::Y, &Widget::SetY), DriftOfY),
      Accessed<Widget>("scale", &Widget::Scale, [](Widget& w, Vec2 scale) { w.SetScale(scale); }),
      Accessed<Widget>("rotation", &Widget::Rotation, &Widget::SetRotation),
      Accessed<Widget>("skew", &Widget::Skew, &Widget::SetSkew),
      Accessed<Widget>("alpha", &Widget::Alpha, &Widget::SetAlpha),
      Accessed<Widget>("visible", &Widget::IsVisible, &Widget::SetVisible),
      Accessed<Widget>("grayed", &Widget::IsGrayed, &Widget::SetGrayed),
      Accessed<Widget>("order", &Widget::SortingOrder, &Widget::SetSortingOrder),
      Field("touchable", &Widget::touchable),
      Field("blocksScene", &Widget::blocksScene),
      Field("opaque", &Panel::opaque),
      Field("clip", &Panel::clip),
      Field("sink", &Button::sinks),

      Field("tint", &Picture::tint),
      Accessed<Picture>("flip", GetFlip, SetFlip),
      Field("fill", &Picture::fill),
      Accessed<Picture>("amount", &Picture::FillAmount, &Picture::SetFillAmount),
      Accessed<Clip>("frame", &Clip::Frame, &Clip::SetFrame),
      Field("playing", &Clip::playing),

      Accessed<Shape>(
          "color2", [](Shape& s) { return s.bottomColor.value_or(s.color); },
          [](Shape& s, Color color) { s.bottomColor = color; }),
      Field("radius", &Shape::radius),
      Field("ellipse", &Shape::ellipse),
      Field("line", &Shape::line),
      Field("lineColor", &Shape::lineColor),
      Field("color", &Shape::color),
      OfStyle("color", &TextStyle::color),
      OfStyle("fontSize", &TextStyle::fontSize),
      OfStyle("outline", &TextStyle::outline),
      OfStyle("outlineColor", &TextStyle::outlineColor),
      OfStyle("shadow", &TextStyle::shadow),
      OfStyle("wrap", &TextStyle::wrap),
      OfStyle("underline", &TextStyle::underline),
      OfStyle("valign", &TextStyle::verticalAlign),
      OfStyle("align", &TextStyle::align),
      OfList("align", &ListLayout::align),
      OfList("flow", &ListLayout::flow),
      OfList("padding", &ListLayout::padding),
      OfList("gap", &ListLayout::gap),
      Accessed<Group>("gap", &Group::Gap, &Group::SetGap),
      Field("scroll", &List::scrollsByTouch),
      Accessed<Tree>("indent", &Tree::Indent, &Tree::SetIndent),
      NamingAnItem(Field("row", &List::rowUrl)),
      NamingAnItem(Field("row", &ComboBox::rowUrl)),
      NamingAnItem(Field("popup", &ComboBox::popupUrl)),

      Accessed<Input>("prompt", &Input::Prompt, &Input::SetPrompt),
      Accessed<Input>("promptColor", &Input::PromptColor, &Input::SetPromptColor),
      Field("maxLength", &Input::maxLength),
      Accessed<Text>("rich", &Text::IsRich, &Text::SetRich),
      Accessed<Widget>("text", &Widget::GetText, &Widget::SetText),
      Accessed<Widget>("title", &Widget::GetText, &Widget::SetText),
      Accessed<Text>("fit", &Text::Fit, &Text::SetFit),
      Accessed<Loader>("fit", &Loader::Fit, &Loader::SetFit),
      NamingAnItem(Accessed<Widget>("url", &Widget::GetIcon, &Widget::SetIcon)),
      NamingAnItem(Accessed<Widget>("icon", &Widget::GetIcon, &Widget::SetIcon)),
      // A slider keeps its value within its ends, so they come first.
      Accessed<ProgressBar>("max", &ProgressBar::Max, &ProgressBar::SetMax),
      Accessed<Slider>("max", &Slider::Max, &Slider::SetMax),
      Accessed<Slider>("min", &Slider::Min, &Slider::SetMin),
      Accessed<ProgressBar>("value", &ProgressBar::GetValue, &ProgressBar::SetValue),
      Accessed<Slider>("value", &Slider::GetValue, &Slider::SetValue),
  };
};

}  // namespace

// The result covers all classes that have a property of this name: "max" gives the row for
// ProgressBar and the one for Slider.
std::span<const Property> Property::Named(std::string_view name) {
  const auto& rows = Single<Table>().rows;
  const auto first = std::ranges::find(rows, name, &Property::name);
  // The run ends at the first row with another name. For an unknown name both ends are the table's
  // end, and the empty span tells the caller so.
  return {first, std::find_if(first, rows.end(), [&](const Property& row) { return row.name != name; })};
}

}  // namespace plummet::ui

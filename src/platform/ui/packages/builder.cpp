/*
 * Builds widgets from the catalogue's items. Blank chooses the class, Fill puts in content,
 * settings and children, and Finish announces the widget as built. Items and layouts call each
 * other in turn: a layout that names an item is filled from that item first, then lays its own
 * settings over it. Widgets that depend on a page are tied to a controller by Gear, and those ties
 * point into the layouts, which must therefore outlive the widgets.
 */
#include "platform/ui/packages/builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/paint/drawing.h"
#include "platform/ui/widgets/clip.h"
#include "platform/ui/widgets/combo_box.h"
#include "platform/ui/widgets/group.h"
#include "platform/ui/widgets/input.h"
#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/loader.h"
#include "platform/ui/widgets/model_view.h"
#include "platform/ui/widgets/progress_bar.h"
#include "platform/ui/widgets/shape.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/tree.h"

namespace plummet::ui {
namespace {

// Stops an item that leads back to itself, which would otherwise recurse without end.
constexpr int kDeepestNesting = 32;

template <class T>
std::unique_ptr<Widget> New() {
  return std::make_unique<T>();
}

// A layout with neither a kind nor an item matches the first entry and becomes a panel.
constexpr std::pair<std::string_view, std::unique_ptr<Widget> (*)()> kKinds[] = {
    {"", New<Panel>},          {"panel", New<Panel>},          {"group", New<Group>},
    {"label", New<Label>},     {"button", New<Button>},        {"shape", New<Shape>},
    {"text", New<Text>},       {"input", New<Input>},          {"loader", New<Loader>},
    {"picture", New<Picture>}, {"progress", New<ProgressBar>}, {"list", New<List>},
    {"combo", New<ComboBox>},  {"model", New<ModelView>},      {"slider", New<Slider>},
    {"tree", New<Tree>}};

template <class T>
T& Need(Widget& widget) {
  T* fitting = widget.As<T>();
  if (!fitting)
    throw std::runtime_error(fmt::format("\"{}\" cannot be built as a {}", widget.name, widget.Kind()));
  return *fitting;
}

Controller& Nearest(Panel* scope, const std::string& name) {
  // Searches outwards, so a nearer controller hides one of the same name further out.
  for (; scope; scope = scope->Parent()) {
    if (Controller* found = scope->FindController(name)) return *found;
  }
  throw std::runtime_error(fmt::format("there is no controller \"{}\"", name));
}

void CheckPage(const Controller& controller, const std::string& page) {
  if (!controller.HasPage(page))
    throw std::runtime_error(fmt::format("\"{}\" has no page \"{}\"", controller.Name(), page));
}

// Does `update` now and at each change of page, for as long as both live.
void Gear(Widget& widget, Controller& controller, std::function<void(const std::string& page)> update) {
  update(controller.Page());
  // The controller can be held by reference, because it is its own signal that makes this call.
  controller.changed.Connect(widget,
                             [&controller, update = std::move(update)] { update(controller.Page()); });
}

// Leaving a page puts back what the widget had when it was built.
void FollowPages(Widget& widget, Controller& controller,
                 const std::map<std::string, Layout::Settings>& pages) {
  struct Change {
    const Setting* setting;
    // A handle, as the target may be another widget than the one connected and may be gone by the
    // time the page changes.
    Handle<Widget> target;
    Value atRest;
  };
  std::map<std::string, std::vector<Change>> changes;
  for (const auto& [page, settings] : pages) {
    CheckPage(controller, page);
    for (const Setting& setting : settings) {
      Widget& target = setting.Target(widget);
      // Read before Gear makes its first update, so this is the value from the build and not one
      // that a page wrote.
      changes[page].push_back({&setting, target, setting.Read(target)});
    }
  }
  Gear(widget, controller,
       [changes = std::move(changes), shown = std::string()](const std::string& page) mutable {
         // The old page is undone before the new one is written, so a setting that both change
         // ends with the new value. With 10 at rest, 20 on one page and 30 on the next, it goes
         // from 20 to 10 to 30; a page that does not mention it leaves it at 10.
         for (const auto& [setting, target, atRest] : changes[std::exchange(shown, page)]) {
           if (target) setting->Write(*target, atRest);
         }
         for (const Change& change : changes[page]) {
           if (change.target) change.setting->Write(*change.target, change.setting->value);
         }
       });
}

}  // namespace

Widget& Builder::Build(const Item& item, std::unique_ptr<Widget> blank) {
  Widget* widget = nullptr;
  try {
    // A blank from the caller takes the place of the class that the item would choose.
    widget = &Adopt(blank ? std::move(blank) : Blank(item));
    Fill(*widget, item);
    Finish(*widget);
  } catch (const std::exception& failure) {
    // The pointer is still null if making the blank failed; otherwise the half-built widget is
    // disposed of before the failure goes on with the item's URL.
    if (widget) widget->Dispose();
    ThrowWithin(item.url, failure);
  }
  return *widget;
}

Builder Builder::Deeper() const {
  // A copy, so depth counts along one branch and siblings do not add up.
  Builder deeper = *this;
  if (++deeper.depth_ > kDeepestNesting) throw std::runtime_error("it contains itself");
  return deeper;
}

std::unique_ptr<Widget> Builder::Blank(const Item& item) const {
  const auto& makers = Catalogue::Get().makers;
  // A registered maker comes before the item's own kind, except in a rehearsal.
  if (const auto maker = makers.find(item.url); maker != makers.end() && !rehearsal_) return maker->second();
  if (item.layout) return Deeper().Blank(*item.layout);
  if (item.frames.empty()) throw std::runtime_error("a sound cannot be shown");
  // An item with a frame rate plays as a clip; one without shows a single picture.
  return item.fps ? New<Clip>() : New<Picture>();
}

std::unique_ptr<Widget> Builder::Blank(const Layout& layout) const {
  // With no kind given, the item named decides the class. A kind that is given wins, and the
  // item's content is still filled into it.
  if (layout.kind.empty() && !layout.item.empty()) return Blank(Catalogue::Get().ItemAt(layout.item));
  for (const auto& [kind, make] : kKinds) {
    if (kind == layout.kind) return make();
  }
  throw std::runtime_error(fmt::format("unknown kind \"{}\"", layout.kind));
}

void Builder::Fill(Widget& widget, const Item& item) const {
  // Filling goes from the outer item to the ones it is based on, so the first URL to be set is the
  // outermost and is kept.
  if (widget.url_.empty()) widget.url_ = item.url;
  // The widget is its own scope here, so the root of an item can follow the controllers that the
  // item itself declares.
  if (item.layout) return Deeper().Fill(widget, *item.layout, widget.As<Panel>());
  widget.SetSize(item.frames.at(0)->Size());
  if (item.fps) {
    Need<Clip>(widget).SetFrames(item.frames, *item.fps);
  } else {
    Need<Picture>(widget).SetDrawing(item.frames.front());
  }
}

void Builder::Fill(Widget& widget, const Layout& layout, Panel* scope) const {
  // The item goes first so that the name and settings below override its own.
  if (!layout.item.empty()) Fill(widget, Catalogue::Get().ItemAt(layout.item));
  if (!layout.name.empty()) widget.name = layout.name;
  for (const Setting& setting : layout.settings) {
    if (setting.IsEarly()) setting.Apply(widget);
  }
  for (const auto& [name, pages] : layout.controllers) Need<Panel>(widget).AddController(name, pages);
  for (const Layout& child : layout.children) AddChild(Need<Panel>(widget), child);
  // The remaining settings wait until the controllers and children are there.
  for (const Setting& setting : layout.settings) {
    if (!setting.IsEarly()) setting.Apply(widget);
  }
  // Looked up by name, so it has to come after the children.
  if (!layout.hole.empty()) Need<Panel>(widget).hole = Need<Panel>(widget).Get(layout.hole);
  for (const auto& transition : layout.transitions) {
    Panel& panel = Need<Panel>(widget);
    panel.transitions_.push_back(std::make_unique<Transition>(panel, transition));
  }
  for (const auto& [name, pages] : layout.shownOn) ShowOn(widget, Nearest(scope, name), pages);
  // Comes after the settings, because FollowPages takes the values it finds as those to return to.
  for (const auto& [name, pages] : layout.pages) FollowPages(widget, Nearest(scope, name), pages);
}

// The child joins its parent first, so that all inside it can find the controllers around it.
void Builder::AddChild(Panel& parent, const Layout& layout) const {
  Widget& child = parent.Add(Adopt(Blank(layout)));
  child.name = layout.name;
  Fill(child, layout, &parent);
  // Pinned after Fill, which may still change the child's size.
  child.Pin(layout.pin);
  Finish(child);
}

void Builder::ShowOn(Widget& widget, Controller& controller, const Layout::Names& pages) {
  // An unknown page name fails the build here instead of leaving the widget hidden on a page that
  // does not exist.
  for (const std::string& page : pages) CheckPage(controller, page);
  Gear(widget, controller, [&widget, &pages, hidden = false](const std::string& page) mutable {
    const bool hide = std::ranges::find(pages, page) == pages.end();
    // HideForPage is called on a change alone. For a widget shown on pages a and b, going from a
    // to b calls nothing, and going on to c hides it once.
    if (std::exchange(hidden, hide) != hide) widget.HideForPage(hide);
  });
}

void Builder::Finish(Widget& widget) {
  // The value is shown now that the settings and the children are in place. Children are finished
  // inside their parent's Fill, so they get here before the parent does.
  if (ProgressBar* progress = widget.As<ProgressBar>()) progress->ShowValue();
  if (Slider* slider = widget.As<Slider>()) slider->ShowValue();
  widget.TellParent();
  widget.OnBuilt();
}

}  // namespace plummet::ui

#include "framework/game/views/view_sys.h"

#include "framework/app/ui/full_screen.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"

namespace plummet {

void UIViewSys::_InitSys() { ui::Packages::Add("General"); }

IFView* UIViewSys::Find(std::string_view name) const {
  for (const Entry& entry : views_) {
    if (entry.isOpen && entry.name == name) return entry.view.get();
  }
  return nullptr;
}

std::vector<std::string> UIViewSys::OpenNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : views_) {
    if (entry.isOpen) names.push_back(entry.name);
  }
  return names;
}

bool UIViewSys::Reopen(std::string_view name, const IData* data) {
  IFView* view = Find(name);
  if (!view) return false;
  view->_Show();
  view->_RefreshData(data);
  return true;
}

// The view is listed before its hooks run, so that whatever they open or close finds it.
void UIViewSys::Open(std::unique_ptr<IFView> made, std::string_view package, std::string_view name,
                     const IData* data, bool dimmed) {
  ui::Panel& component = ui::Packages::Create<ui::Panel>(package, name);
  IFView& view = *made;
  views_.push_back({std::string(name), std::move(made)});
  if (dimmed) view.ShowModelLayer();
  KeepFullScreen(component);
  view.ViewComponent = ui::Stage::Root().Add(component);
  component.On(ui::Event::Disposed, this, [this, &view] { Forget(view); });
  try {
    view._Show();
    view._Init();
    view._RefreshData(data);
  } catch (const std::exception&) {
    // Half a view would cover the game for good.
    view.IFView::_Close();
    throw;
  }
}

void UIViewSys::Close(std::string_view name) {
  IFView* view = Find(name);
  if (!view) return;
  for (Entry& entry : views_) entry.isOpen &= entry.view.get() != view;
  view->_Close();
}

// The memory stays for the rest of the frame, because a view usually closes itself from one of its callbacks.
void UIViewSys::Forget(IFView& view) {
  view.Retire();
  for (Entry& entry : views_) {
    if (entry.view.get() == &view) FreeAtFrameEnd(std::move(entry.view));
  }
  std::erase_if(views_, [](const Entry& entry) { return !entry.view; });
}

}  // namespace plummet

#include "framework/game/views/view_sys.h"

#include <algorithm>

#include "framework/app/ui/full_screen.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"

namespace plummet {

void UIViewSys::_InitSys() { ui::Packages::Add("General"); }

IFView* UIViewSys::Find(std::string_view name) const {
  const auto found = std::ranges::find(views_, name, &Entry::name);
  return found == views_.end() ? nullptr : found->view.get();
}

std::vector<std::string> UIViewSys::OpenNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : views_) names.push_back(entry.name);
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
  try {
    view._Show();
    view._Init();
    view._RefreshData(data);
  } catch (const std::exception&) {
    // Half a view would cover the game for good.
    Forget(view);
    view.IFView::_Close();
    throw;
  }
}

void UIViewSys::Close(std::string_view name) {
  IFView* view = Find(name);
  if (!view) return;
  Forget(*view);
  view->_Close();
  view->Retire();
}

// The memory stays for the rest of the frame, because a view usually closes itself from one of its callbacks.
void UIViewSys::Forget(IFView& view) {
  const auto found =
      std::ranges::find_if(views_, [&](const Entry& entry) { return entry.view.get() == &view; });
  if (found == views_.end()) return;
  FreeAtFrameEnd(std::move(found->view));
  views_.erase(found);
}

}  // namespace plummet

#pragma once

#include <string>
#include <vector>

#include "framework/game/systems/sys_manager.h"
#include "framework/game/views/view.h"

namespace plummet {

// Keeps the open views under the names of their components, and closed ones until their component is
// disposed.
class UIViewSys : public ISys {
 public:
  void _InitSys() override;

  // Opens the component `name` of the package `bunname` as a T, over a dimming layer if asked. A view that is
  // open already is only shown and refreshed.
  template <class T>
  void OpenView(std::string_view bunname, std::string_view name, const IData* data = nullptr,
                bool ismask = false) {
    if (!Reopen(name, data)) Open(std::make_unique<T>(), bunname, name, data, ismask);
  }

  // Null unless it is open.
  template <class T>
  T* GetView(std::string_view name = T::kName) const {
    return dynamic_cast<T*>(Find(name));
  }

  // Neither does anything to a view that is not open.
  template <class T>
  void CloseView(std::string_view name = T::kName) {
    Close(name);
  }
  template <class T>
  void RefreshView(std::string_view name, const IData* data) {
    if (IFView* view = Find(name)) view->_RefreshData(data);
  }

  // In order of opening.
  std::vector<std::string> OpenNames() const;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<IFView> view;
    bool isOpen = true;
  };

  IFView* Find(std::string_view name) const;
  bool Reopen(std::string_view name, const IData* data);
  void Open(std::unique_ptr<IFView> view, std::string_view package, std::string_view name, const IData* data,
            bool dimmed);
  void Close(std::string_view name);
  void Forget(IFView& view);

  std::vector<Entry> views_;
};

}  // namespace plummet

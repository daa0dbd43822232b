#pragma once

#include <map>
#include <string>

#include "framework/game/canvas/canvas_view.h"
#include "framework/game/systems/sys_manager.h"

namespace plummet {

// Views on the engine's canvas, each made from the template "UI/<name>" and kept under its name.
class UISys : public ISys {
 public:
  void _InitSys() override;

  void OpenView(const std::string& name, const IData* data = nullptr);
  // It stays registered.
  void CloseView(const std::string& name);

  // An unknown name gives a new view on no scene object, which lasts until the frame ends.
  template <class T>
  T& GetView(const std::string& name) {
    if (IView* view = Find(name)) return dynamic_cast<T&>(*view);
    return OneOfEach<IView>().Get<T>();
  }

 private:
  IView* Find(const std::string& name) const;

  std::map<std::string, Handle<IView>> m_IViews;
  Handle<SceneObject> m_UIRoot;
};

}  // namespace plummet

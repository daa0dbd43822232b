/*
 * Builds a canvas with its own camera, then opens and closes named views under its root. _InitSys
 * must run before the first OpenView, which needs the root as parent. Closed views stay in the map
 * and are shown again.
 */
#include "framework/game/canvas/ui_sys.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/templates.h"

namespace plummet {
namespace {

constexpr int kUiLayer = 5;
// Bits 5 to 7 are set; bit 5 stands for kUiLayer.
constexpr uint32_t kCanvasLayers = 0b1110'0000;
constexpr Vec2 kReferenceSize{750, 1334};

}  // namespace

void UISys::_InitSys() {
  m_UIRoot = SceneObject::Create("UIRoot");
  m_UIRoot->layer = kUiLayer;

  Camera& camera = SceneObject::Create("UICamera").Add<Camera>();
  camera.orthographic = true;
  camera.clear = Camera::Clear::Depth;
  camera.layerMask = kCanvasLayers;
  camera.order = 1;

  Canvas& canvas = m_UIRoot->Add<Canvas>();
  canvas.referenceSize = kReferenceSize;
  canvas.camera = camera;
}

void UISys::OpenView(const std::string& name, const IData* data) {
  IView* view = Find(name);
  // Null for an unknown name and for an entry whose handle gives null; both lead to a new view.
  if (view) {
    view->Show();
  } else {
    view = &Templates::Instantiate("UI/" + name, &*m_UIRoot).Get<IView>();
    view->Init();
    view->Object().name = name;
  }
  view->RefreshData(data);
  m_IViews[name] = view;
}

void UISys::CloseView(const std::string& name) {
  if (IView* view = Find(name)) view->Close();
}

IView* UISys::Find(const std::string& name) const {
  const auto found = m_IViews.find(name);
  return found == m_IViews.end() ? nullptr : found->second.Get();
}

}  // namespace plummet

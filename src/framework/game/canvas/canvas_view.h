#pragma once

#include "framework/game/systems/data.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// A part of a canvas view that can be shown and closed by itself.
class ItemView : public Component {
 public:
  virtual void Init() {}
  // The data may be null.
  virtual void RefreshData(const IData* /*data*/) {}
  virtual void Show() { Object().SetActive(true); }
  virtual void Close() { Object().SetActive(false); }
};

// A view on the engine's canvas: the same life as an item view, and room for one of them.
class IView : public ItemView {
 public:
  // The first item that is shown stays this view's item.
  virtual void ShowItemView(ItemView& view, const IData* data) {
    if (!itemView) {
      itemView = view;
      itemView->Init();
    }
    itemView->Show();
    itemView->RefreshData(data);
  }

  virtual void CloseItemView() {
    if (itemView) itemView->Close();
  }

  Handle<ItemView> itemView;
};

}  // namespace plummet

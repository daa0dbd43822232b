#pragma once

#include "framework/app/dialogs/dialog_manager.h"
#include "platform/ui/widgets/button.h"

namespace plummet {

// One avatar to choose.
class HeadItem : public ui::Button {
 public:
  void AddClick(Owner owner, std::function<void(int id)> callback) {
    OnClick(owner, [callback, id = id] { callback(id); });
  }
  // The tick of the stored avatar, and the ring around the one last tapped.
  void Sure(bool isStored) { Get("on").SetVisible(isStored); }
  void Select(bool isTapped) { Get("select").SetVisible(isTapped); }

  int id = 0;
};

// The choice of an avatar for the main game. It stays open after a choice is stored.
class SelectHeadDialogV3 : public SDialogX<SelectHeadDialogV3> {
 public:
  static constexpr std::string_view kName = "SelectHeadDialogV3";

 private:
  void OnInit() override;
  void OnEnter() override;
  void InitTouchListener() override;

  void Highlight(int id);
  void Submit();

  int selectid = 0;
  std::vector<Handle<HeadItem>> headItems;
};

}  // namespace plummet

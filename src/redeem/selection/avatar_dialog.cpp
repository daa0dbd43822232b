/*
 * Shows one item per avatar and stores the one that the player submits. A tap only changes
 * selectid; Submit writes it to the presenter, redraws the marks and then tells the listeners.
 * Opening, tapping and submitting all draw through Highlight.
 */
#include "redeem/selection/avatar_dialog.h"

#include "framework/app/ui/ui_extend.h"
#include "redeem/config/avatars.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"

namespace plummet {

void SelectHeadDialogV3::OnInit() {
  SetContentWith(XRedeemHelper::redeemPkgV3, "头像选择页面V3", FixMode::Center);
}

void SelectHeadDialogV3::OnEnter() {
  for (int id = 0; id < XRedeemUtlis::kAvatarCount; ++id) {
    auto& item =
        SUIExtend::AddChildWithURLAs<HeadItem>(Child<ui::Panel>("list"), "ui://XRedeemV3/avatar_choice");
    // Set before AddClick, which copies the id into its handler. Set afterwards, every tap would
    // report 0.
    item.id = id;
    item.name = "avatar_" + std::to_string(id);
    item.SetIcon(XRedeemUtlis::AvatarUrl(id, XRedeemPresenter::Instance().firstSelectGame()));
    item.AddClick(this, [this](int tapped) { Highlight(tapped); });
    headItems.push_back(item);
  }
  Highlight(0);
}

void SelectHeadDialogV3::InitTouchListener() {
  AddButtonClick("subimt", &SelectHeadDialogV3::Submit);
  AddButtonClick("close", &SelectHeadDialogV3::Close);
}

void SelectHeadDialogV3::Highlight(int tapped) {
  selectid = tapped;
  const int stored = XRedeemPresenter::Instance().GetHeadID();
  for (const auto& item : headItems) {
    item->Select(item->id == tapped);
    item->Sure(item->id == stored);
  }
}

void SelectHeadDialogV3::Submit() {
  XRedeemPresenter& redeem = XRedeemPresenter::Instance();
  // Stored first, because Highlight reads the stored id back to place the tick.
  redeem.SetHeadID(selectid);
  Highlight(selectid);
  redeem.listener.EmitEvent(XRedeemPresenter::EventType::ChangeHead);
}

}  // namespace plummet

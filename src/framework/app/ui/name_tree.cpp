#include "framework/app/ui/name_tree.h"

#include <charconv>

#include "framework/app/tweens/tw.h"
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

namespace plummet {

void SNameTree::owner(Handle<ui::Widget> owner) {
  if (std::exchange(owner_, owner) != owner) children_.clear();
}

SNameTree& SNameTree::operator[](const std::string& name) {
  auto& child = children_[name];
  if (!child) child = std::make_unique<SNameTree>(FindChild(name));
  return *child;
}

ui::Widget* SNameTree::FindChild(const std::string& name) const {
  if (!asCom()) {
    LogError("GTreeNode: not a component:" + (owner_ ? owner_->name : ""));
    return nullptr;
  }
  if (ui::Widget* child = asCom()->Find(name)) return child;

  int index = -1;
  const char* const last = name.data() + name.size();
  const bool isNumber = std::from_chars(name.data(), last, index).ptr == last;
  ui::List* list = asList();
  return list && isNumber && index >= 0 && index < list->ChildCount() ? &list->ChildAt(index) : nullptr;
}

ui::Panel* SNameTree::asCom() const { return As<ui::Panel>(); }
ui::Picture* SNameTree::asImage() const { return As<ui::Picture>(); }
ui::Button* SNameTree::asButton() const { return As<ui::Button>(); }
ui::Label* SNameTree::asLabel() const { return As<ui::Label>(); }
ui::ProgressBar* SNameTree::asProgress() const { return As<ui::ProgressBar>(); }
ui::Text* SNameTree::asTextField() const { return As<ui::Text>(); }
ui::Input* SNameTree::asTextInput() const { return As<ui::Input>(); }
ui::Loader* SNameTree::asLoader() const { return As<ui::Loader>(); }
ui::ModelView* SNameTree::asLoader3D() const { return As<ui::ModelView>(); }
ui::List* SNameTree::asList() const { return As<ui::List>(); }
ui::Shape* SNameTree::asGraph() const { return As<ui::Shape>(); }
ui::Group* SNameTree::asGroup() const { return As<ui::Group>(); }
ui::Slider* SNameTree::asSlider() const { return As<ui::Slider>(); }
ui::ComboBox* SNameTree::asComboBox() const { return As<ui::ComboBox>(); }
ui::Clip* SNameTree::asMovieClip() const { return As<ui::Clip>(); }
ui::Tree* SNameTree::asTree() const { return As<ui::Tree>(); }
ui::TreeNode* SNameTree::treeNode() const { return owner_ ? ui::Tree::NodeOf(*owner_) : nullptr; }

ui::Text* SNameTree::asRichTextField() const {
  ui::Text* text = asTextField();
  return text && text->IsRich() ? text : nullptr;
}

Tween SNameTree::RunTween(const tw::TWAction& action) {
  return owner_ ? tw::RunTween(*owner_, action) : Tween();
}

Tween SNameTree::RunTweenX(const tw::TWAction& action) {
  return owner_ ? tw::RunTweenX(*owner_, action) : Tween();
}

void SNameTree::StopAllTween() {
  if (owner_) tw::StopAllTween(*owner_);
}

}  // namespace plummet

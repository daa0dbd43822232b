#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/widget.h"

namespace plummet {

namespace tw {
class TWAction;
}
namespace ui {
class Button;
class Clip;
class ComboBox;
class Group;
class Input;
class Label;
class List;
class Loader;
class ModelView;
class Picture;
class ProgressBar;
class Shape;
class Slider;
class Text;
class Tree;
class TreeNode;
}  // namespace ui

// Widgets by name, remembered once found: `names["frame"]["title"].text("Shop")`. In a list a number is an
// index. A name that leads nowhere gives a node without a widget, whose views are null and whose properties
// throw.
class SNameTree {
 public:
  explicit SNameTree(Handle<ui::Widget> owner = {}) : owner_(owner) {}

  // Another owner makes it forget its children.
  void owner(Handle<ui::Widget> owner);
  SNameTree& operator[](const std::string& name);

  // Each is null for a widget of another kind.
  ui::Widget* asObject() const { return owner_.Get(); }
  ui::Panel* asCom() const;
  ui::Picture* asImage() const;
  ui::Button* asButton() const;
  ui::Label* asLabel() const;
  ui::ProgressBar* asProgress() const;
  ui::Text* asTextField() const;
  ui::Text* asRichTextField() const;
  ui::Input* asTextInput() const;
  ui::Loader* asLoader() const;
  ui::ModelView* asLoader3D() const;
  ui::List* asList() const;
  ui::Shape* asGraph() const;
  ui::Group* asGroup() const;
  ui::Slider* asSlider() const;
  ui::ComboBox* asComboBox() const;
  ui::Clip* asMovieClip() const;
  ui::Tree* asTree() const;
  // The entry of a tree whose row the widget is.
  ui::TreeNode* treeNode() const;

  std::string text() const { return owner_->GetText(); }
  void text(const std::string& text) { owner_->SetText(text); }
  std::string icon() const { return owner_->GetIcon(); }
  void icon(const std::string& url) { owner_->SetIcon(url); }
  bool visible() const { return owner_->IsVisible(); }
  void visible(bool visible) { owner_->SetVisible(visible); }
  bool touchable() const { return owner_->touchable; }
  void touchable(bool touchable) { owner_->touchable = touchable; }
  bool grayed() const { return owner_->IsGrayed(); }
  void grayed(bool grayed) { owner_->SetGrayed(grayed); }

  // Nothing happens without a widget.
  Tween RunTween(const tw::TWAction& action);
  Tween RunTweenX(const tw::TWAction& action);
  void StopAllTween();

 private:
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(owner_.Get());
  }
  ui::Widget* FindChild(const std::string& name) const;

  Handle<ui::Widget> owner_;
  std::map<std::string, std::unique_ptr<SNameTree>> children_;
};

}  // namespace plummet

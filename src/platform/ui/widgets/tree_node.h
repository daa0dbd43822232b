#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace plummet::ui {

class Tree;

// An entry of a tree, with the entries beneath it. It has a row while every entry above it is expanded.
// The tree owns the entries, each its children; removing one frees it and all beneath it.
class TreeNode {
 public:
  TreeNode(const TreeNode&) = delete;

  // Its row's name, by which a path finds the row.
  const std::string name;

  // Its row's title and icon.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string url);

  Tree& GetTree() const { return tree_; }
  // The tree's root, which has no row and whose children are the top entries, has none.
  TreeNode* Parent() const { return parent_; }
  // 0 for a top entry.
  int Level() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // An index out of range throws.
  TreeNode& ChildAt(int index) const { return *children_.at(index); }
  // The last index and one out of range put it at the end.
  TreeNode& AddAt(int index, std::string name, std::string title = {}, std::string icon = {});
  TreeNode& Add(std::string name, std::string title = {}, std::string icon = {});
  // Frees the child; a stranger is left alone.
  void Remove(TreeNode& child);
  void RemoveChildren();

  // New entries are collapsed; the root is always expanded.
  bool IsExpanded() const { return expanded_; }
  void SetExpanded(bool expanded);
  // Null while an entry above it is collapsed.
  Widget* Row() const { return row_.Get(); }

 private:
  friend class Tree;
  TreeNode(Tree& tree, TreeNode* parent, std::string name, std::string title, std::string icon);
  // Of itself and all beneath it.
  void DropRows();

  Tree& tree_;
  TreeNode* parent_;
  std::vector<std::unique_ptr<TreeNode>> children_;
  std::string title_;
  std::string icon_;
  bool expanded_ = false;
  Handle<Widget> row_;
};

}  // namespace plummet::ui

/*
 * Keeps the entries of a tree as nested parents and children and passes changes on to their rows.
 * A new title or icon goes straight to the row if there is one; a change to which entries exist or
 * show is made in the structure first, and Refresh then has the tree match its rows to it.
 */
#include "platform/ui/widgets/tree_node.h"

#include <algorithm>

#include "platform/ui/widgets/tree.h"

namespace plummet::ui {

TreeNode::TreeNode(Tree& tree, TreeNode* parent, std::string name, std::string title, std::string icon)
    : name(std::move(name)),
      tree_(tree),
      parent_(parent),
      title_(std::move(title)),
      icon_(std::move(icon)),
      expanded_(parent == nullptr) {}

void TreeNode::SetTitle(std::string title) {
  title_ = std::move(title);
  if (row_) row_->SetText(title_);
}

void TreeNode::SetIcon(std::string url) {
  icon_ = std::move(url);
  if (row_) row_->SetIcon(icon_);
}

int TreeNode::Level() const {
  // Counts the ancestors less one: the root gets -1, a top entry 0 and its child 1.
  int level = -1;
  for (const TreeNode* node = parent_; node; node = node->parent_) ++level;
  return level;
}

TreeNode& TreeNode::AddAt(int index, std::string name, std::string title, std::string icon) {
  const auto at = children_.begin() + std::clamp(index, 0, ChildCount());
  // The constructor is the tree's to call, so make_unique cannot.
  TreeNode& child =
      **children_.insert(at, std::unique_ptr<TreeNode>(new TreeNode(tree_, this, std::move(name),
                                                                    std::move(title), std::move(icon))));
  tree_.Refresh();
  return child;
}

TreeNode& TreeNode::Add(std::string name, std::string title, std::string icon) {
  return AddAt(ChildCount(), std::move(name), std::move(title), std::move(icon));
}

void TreeNode::Remove(TreeNode& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<TreeNode>::get);
  if (found == children_.end()) return;
  // The rows go while the entries still live, as the tree holds plain pointers to the shown
  // entries until Refresh rebuilds its list.
  child.DropRows();
  children_.erase(found);
  tree_.Refresh();
}

void TreeNode::RemoveChildren() {
  for (const auto& child : children_) child->DropRows();
  children_.clear();
  tree_.Refresh();
}

void TreeNode::SetExpanded(bool expanded) {
  // The entries beneath keep their own state, so expanding again shows the same ones as before.
  if (!parent_ || expanded_ == expanded) return;
  expanded_ = expanded;
  tree_.Refresh();
}

void TreeNode::DropRows() {
  if (row_) row_->Dispose();
  for (const auto& child : children_) child->DropRows();
}

}  // namespace plummet::ui

#pragma once

#include <memory>
#include <vector>

#include "platform/ui/widgets/list.h"
#include "platform/ui/widgets/tree_node.h"

namespace plummet::ui {

// A list whose rows are the entries of a tree: under an expanded entry its children follow, indented by
// their level. A click on the row of an entry with children expands or collapses it. Rows are made from
// rowUrl; one that has a controller "expanded" is put on its page `no`, `yes` or, without children, `leaf`.
class Tree : public List {
 public:
  Tree();
  std::string_view Kind() const override { return "tree"; }

  // Its children are the top entries.
  TreeNode& Root() const { return *root_; }
  // Units for each level.
  float Indent() const { return indent_; }
  void SetIndent(float indent);

  // The entry whose row this is; null for any other widget.
  static TreeNode* NodeOf(const Widget& row);

 protected:
  void OnChildrenChanged() override;

 private:
  friend class TreeNode;
  // Gives each shown entry its row, in order, and takes the rows of the others away.
  void Refresh();
  void Lay(TreeNode& parent, bool shown, int& index);
  void Place(TreeNode& node, int index);
  void Toggle(const EventInfo& click);

  std::unique_ptr<TreeNode> root_;
  // The entries with rows, in the rows' order.
  std::vector<TreeNode*> shown_;
  float indent_ = 60;
  bool refreshing_ = false;
};

}  // namespace plummet::ui

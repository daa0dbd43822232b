#include "platform/ui/widgets/tree.h"

#include <algorithm>

namespace plummet::ui {
namespace {

// Keeps the tree from laying its rows out until the end of the block, even when that is a throw.
struct Quiet {
  explicit Quiet(bool& flag) : flag(flag) { flag = true; }
  ~Quiet() { flag = false; }
  bool& flag;
};

void ShowState(Widget& row, const TreeNode& node) {
  Panel* panel = row.As<Panel>();
  Controller* controller = panel ? panel->FindController("expanded") : nullptr;
  const char* page = node.ChildCount() == 0 ? "leaf" : node.IsExpanded() ? "yes" : "no";
  if (controller && controller->HasPage(page)) controller->Select(page);
}

}  // namespace

Tree::Tree() : root_(new TreeNode(*this, nullptr, "", "", "")) {
  OnFirst(Event::Click, this, [this](EventInfo& click) { Toggle(click); });
}

void Tree::SetIndent(float indent) {
  indent_ = indent;
  OnChildrenChanged();
}

TreeNode* Tree::NodeOf(const Widget& row) {
  Tree* tree = row.Parent() ? row.Parent()->As<Tree>() : nullptr;
  if (!tree) return nullptr;
  const auto found = std::ranges::find(tree->shown_, &row, &TreeNode::Row);
  return found == tree->shown_.end() ? nullptr : *found;
}

void Tree::Refresh() {
  // Entries may still change in the frame in which the tree went.
  if (IsDisposed()) return;
  {
    // One layout for all the rows that come, go and move.
    const Quiet quiet(refreshing_);
    shown_.clear();
    int index = 0;
    Lay(*root_, true, index);
  }
  OnChildrenChanged();
}

void Tree::Lay(TreeNode& parent, bool shown, int& index) {
  for (const auto& child : parent.children_) {
    if (shown) {
      Place(*child, index++);
    } else if (child->row_) {
      child->row_->Dispose();
    }
    Lay(*child, shown && child->expanded_, index);
  }
}

void Tree::Place(TreeNode& node, int index) {
  if (!node.row_) {
    Widget& row = AddRow();
    row.name = node.name;
    row.SetText(node.title_);
    if (!node.icon_.empty()) row.SetIcon(node.icon_);
    node.row_ = row;
  }
  if (IndexOf(*node.row_) != index) AddAt(*node.row_, index);
  ShowState(*node.row_, node);
  shown_.push_back(&node);
}

void Tree::OnChildrenChanged() {
  if (refreshing_) return;
  List::OnChildrenChanged();
  for (const TreeNode* node : shown_) {
    Widget* row = node->Row();
    if (row && row->IsShown()) row->SetX(row->X() + indent_ * static_cast<float>(node->Level()));
  }
}

void Tree::Toggle(const EventInfo& click) {
  Widget* row = RowAround(click.origin);
  TreeNode* node = row ? NodeOf(*row) : nullptr;
  if (node && node->ChildCount() > 0) node->SetExpanded(!node->IsExpanded());
}

}  // namespace plummet::ui

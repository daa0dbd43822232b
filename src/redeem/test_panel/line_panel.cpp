/*
 * Puts a test panel together from rows of one list and rewrites its live lines at each update
 * while it is open. Handlers and line functions run long after the call that adds them, so what
 * they capture has to last as long as the panel.
 */
#include "redeem/test_panel/line_panel.h"

#include "platform/ui/packages.h"
#include "redeem/redeem_helper.h"

namespace plummet {

void TestLinePanel::OnInit() { SetContentWith(XRedeemHelper::commonPkg, "测试界面弹窗", FixMode::Full); }

ui::Panel& TestLinePanel::AddRow(std::string_view item, const std::string& title) {
  auto& row = Child<ui::Panel>("list").Add(ui::Packages::Create<ui::Panel>(XRedeemHelper::commonPkg, item));
  row.name = title;
  row.SetText(title);
  return row;
}

void TestLinePanel::AddLine(const std::string& title) { AddRow("测试分类", title); }

void TestLinePanel::AddLine(Line value, const std::string& key) {
  // The function already runs once here, for the row's name and first text.
  lines.push_back({key, value, {}, AddRow("测试分类", value())});
}

void TestLinePanel::ShowOtherInfo(const std::string& key, Line other) {
  for (LineEntry& line : lines) {
    // Lines added without a key share the empty one, so an empty key is refused rather than
    // matched to all of them.
    if (!key.empty() && line.key == key) line.other = other;
  }
}

void TestLinePanel::OnUpdate() {
  if (!isOpen()) return;
  for (const LineEntry& line : lines)
    line.lable->SetText(line.func() + (line.other ? "\n" + line.other() : ""));
}

void TestLinePanel::AddTestBtn(const std::string& title, std::function<void()> callback, bool autoClose) {
  AddRow("测试按钮", title).OnClick(this, [=, this] {
    callback();
    if (autoClose) Close();
  });
}

ui::Input& TestLinePanel::AddTestInput(const std::string& title) {
  auto& input = AddRow("测试按钮输入", title).Get<ui::Input>("input");
  input.SetPrompt(title);
  return input;
}

void TestLinePanel::AddSwitchBtn(const std::string& title, std::function<void(bool on)> callback) {
  ui::Panel& button = AddRow("测试按钮开关", title);
  button.OnClick(this, [callback, state = Handle(button.GetController("switch"))] {
    const bool on = state->Page() == "off";
    // The page itself holds the state and changes before the callback, which gets the new value:
    // from "off" it receives true.
    state->Select(on ? "on" : "off");
    callback(on);
  });
}

}  // namespace plummet

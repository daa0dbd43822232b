// The kinds of row that the debug panel is made of.

#include <charconv>
#include <cmath>
#include <optional>

#include "framework/app/ui/ui_extend.h"
#include "game/resource_paths.h"
#include "screens/debug/debug_panel.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

// Accepts the text only if all of it is one number. "12" passes; "", "12a" and " 12" do not, and
// "1.5" fails for an integer because parsing stops at the point.
template <class Number>
std::optional<Number> NumberIn(const ui::Widget& input) {
  // Kept in a local, as the pointers below lead into it.
  const std::string text = input.GetText();
  const char* end = text.data() + text.size();
  Number number{};
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // from_chars reads "inf" and "nan" as valid doubles, so these need the separate test.
  if (failure != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

// Title serves as both name and caption. The row is returned so that the caller can attach its
// click.
ui::Panel& TestView::AddRow(std::string_view url, const std::string& title) {
  auto& row = SUIExtend::AddChildWithURL<ui::Panel>(Child<ui::Panel>("_List"), url);
  LanguageMgr::AddObserver(row);
  row.name = title;
  row.SetText(title);
  return row;
}

void TestView::AddLineCom(const std::string& title) { AddRow(ResourseConfig::LineUrl, title); }

void TestView::AddTestBtn(const std::string& title, std::function<void()> action) {
  AddRow(ResourseConfig::TestBtnUrl, title).OnClick(this, std::move(action));
}

void TestView::AddTestCom(const std::string& title, ComDeleget action) {
  const Handle<ui::Panel> row = AddRow(ResourseConfig::TestComUrl, title);
  // The row is captured as a handle and its children are looked up on each press, so the input is
  // read as it stands then. n11 is the input, n12 the button and n13 the place for the result.
  row->Get("n12").OnClick(this, [row, action] {
    if (const auto number = NumberIn<double>(row->Get("n11"))) action(*number, row->Get("n13"));
  });
}

void TestView::AddTestTCom(const std::string& title, TComDeleget action) {
  const Handle<ui::Panel> row = AddRow(ResourseConfig::TestTComUrl, title);
  row->Get("n12").OnClick(this, [row, action] {
    const auto first = NumberIn<int64_t>(row->Get("n11"));
    const auto second = NumberIn<int64_t>(row->Get("n15"));
    // Both inputs must parse: "10" and "x" do nothing, not even half the action.
    if (first && second) action(*first, *second, row->Get("n13"));
  });
}

}  // namespace plummet

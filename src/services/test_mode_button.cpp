/*
 * Puts a clickable text button in a bottom corner of the top UI layer, in test mode only. Create
 * builds a panel with an outline and a text, and keeps a handle to the text alone. SetText and
 * Hide work through that handle and do nothing while it is empty, so they may be called before
 * Create or outside test mode.
 */
#include "services/test_mode_button.h"

#include "framework/app/ui/top_layer.h"
#include "framework/app/util/util.h"
#include "platform/ui/widgets/shape.h"
#include "platform/ui/widgets/text.h"

namespace plummet {
namespace {

constexpr Vec2 kSize{150, 50};
constexpr Vec2 kMargin{2, 5};
constexpr int kSortingOrder = 10000;
constexpr Color kMagenta{1, 0, 1, 1};

}  // namespace

void TestModeButton::Create(Corner corner, std::function<void()> onTouch) {
  if (!Util::IsTestMode()) return Util::LogDebug("InitTestModeBtn", "测试模式没开-不创建按钮");
  if (text_) return Util::LogDebug("InitTestModeBtn", "有按钮存在-不再创建");

  ui::Panel& layer = STopUILayer::instance();
  auto& button = layer.Add(ui::Make<ui::Panel>());
  // The position that leaves the button's own size and the margin free at the far edges.
  const Vec2 farCorner = layer.Size() - kSize - kMargin;
  const bool isLeft = corner == Corner::BottomLeft;
  button.name = isLeft ? "currencyTestBtn" : "languageTestBtn";
  button.SetSize(kSize);
  button.SetPosition({isLeft ? kMargin.x : farCorner.x, farCorner.y});
  button.Pin(ui::Relation::Bottom | (isLeft ? ui::Relation::None : ui::Relation::Right));
  button.SetSortingOrder(kSortingOrder);
  button.OnClick(this, std::move(onTouch));

  auto& frame = button.Add(ui::Make<ui::Shape>());
  frame.SetSize(kSize);
  frame.SetAlpha(0.3f);
  frame.color = {0, 0, 0, 0};
  frame.line = 2;

  text_ = button.Add(ui::Make<ui::Text>());
  text_->SetSize(kSize);
  text_->SetStyle({.fontSize = 30, .color = kMagenta});
}

void TestModeButton::Hide() {
  // Hides the whole button, which is the text's parent.
  if (text_) text_->Parent()->SetVisible(false);
}

void TestModeButton::SetText(const std::string& text) {
  if (text_) text_->SetText(text);
}

}  // namespace plummet

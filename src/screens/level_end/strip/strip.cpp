/*
 * Lays out a row of multiplier cells, runs it to the right and brings a chosen one to rest in the
 * middle. The container moves while the cells keep their places in it, and WrapAround carries
 * cells from the right end to the left so that the row does not run out. A spin accelerates and
 * cruises until StopSpin, then brakes and searches until the target index turns up second from the
 * left. The flags that block a new spin are cleared just before the final callback.
 */
#include "screens/level_end/strip/strip.h"

#include "framework/app/tweens/tw.h"
#include "framework/app/ui/ui_extend.h"
#include "framework/app/util/util.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

constexpr float kSpace = 20;
constexpr float kWrapMargin = 10;
// Speeds are in pixels a second.
constexpr float kTopSpeed = 5000;
constexpr float kSearchSpeed = 3000;
constexpr float kSpeedChangeSeconds = 1;
constexpr float kRestSeconds = 1;
// Short steps, so that the search passes over no cell.
constexpr int kStepsPerFrame = 5;

}  // namespace

void MultipleListNode::OnBuilt() {
  _container = Get<ui::Panel>("node.container");
  for (int i = 0; i < _container->ChildCount(); ++i) {
    _itemList.push_back({_container->Get("entry" + std::to_string(i)), i});
  }
  // The width is taken here because SetMultipleList disposes of these cells and places the new
  // ones by it.
  _itemWidth = _itemList.at(_itemList.size() - 1).node->Width();
}

void MultipleListNode::SetMultipleList(const std::vector<std::string>& texts) {
  _multipleStrList = texts;
  _itemList.clear();
  _container->DisposeChildren();
  for (int i = 0; i < std::ssize(texts); ++i) {
    ui::Widget& cell = CreateGrid();
    cell.SetText("x" + (i == 0 ? "?" : texts[i]));
    cell.SetX(MiddleX() + (_itemWidth + kSpace) * static_cast<float>(i));
    _itemList.push_back({cell, i});
  }
  // Cells past the right edge move to the left end: if the last two of five are too far out, the
  // row reads 3, 4, 0, 1, 2.
  WrapAround();
}

ui::Widget& MultipleListNode::CreateGrid() {
  return _container->Add(ui::Packages::Create("MultipleReward", "格子倍数"));
}

int MultipleListNode::NormalMultipleIndex(int index) const {
  const int count = static_cast<int>(_multipleStrList.size());
  // A C++ remainder keeps the sign of the dividend, hence the added count: with 14 texts, -1
  // becomes 13 and 14 becomes 0.
  return (index % count + count) % count;
}

void MultipleListNode::StartSpin(int targetIndex, float delayTime) {
  if (std::exchange(_spinning, true)) return;
  _targetSpinId = targetIndex;
  tw::StopAllTween(this);
  tw::StopAllTween(_container);
  tw::RunTween(*this, tw::Callback(delayTime, [this] {
    // A stop during the delay has already begun the braking. Accelerating over it would leave the
    // strip cruising, with further stops ignored.
    if (!_stopping) ChangeSpeed(Stage::Accelerating, 0, kTopSpeed);
  }));
}

void MultipleListNode::StopSpin() {
  if (!_spinning || std::exchange(_stopping, true)) return;
  ChangeSpeed(Stage::Braking, kTopSpeed, kSearchSpeed - kTopSpeed);
}

void MultipleListNode::ChangeSpeed(Stage stage, float from, float by) {
  _velocityStep = stage;
  _accleTime = 0;
  _velocityStart = from;
  _velocityDelta = by;
}

void MultipleListNode::OnUpdate() {
  // At 60 frames a second the search covers 50 pixels a frame, so 10 in each step.
  for (int i = 0; i < kStepsPerFrame; ++i) Step(Time::Delta() / kStepsPerFrame);
}

void MultipleListNode::Step(float dt) {
  const bool accelerating = _velocityStep == Stage::Accelerating;
  if (accelerating || _velocityStep == Stage::Braking) {
    _accleTime += dt;
    const float share = std::min(_accleTime / kSpeedChangeSeconds, 1.0f);
    // Half way through, accelerating gives 5000 * 0.25 = 1250 and braking gives 5000 - 2000 * 0.75
    // = 3500.
    _velocity = _velocityStart + _velocityDelta * Eased(accelerating ? Ease::InQuad : Ease::OutQuad, share);
    if (share == 1) _velocityStep = accelerating ? Stage::Cruising : Stage::Searching;
  }
  if (_velocityStep != Stage::Still) _container->SetX(_container->X() + _velocity * dt);
  WrapAround();
  if (_velocityStep != Stage::Searching) return;
  // A row of one cell has no second, so its first stands in and at() does not throw.
  const Items& second = _itemList.at(std::min<size_t>(1, _itemList.size() - 1));
  if (second.multipleIndex == _targetSpinId) EaseIntoPlace(*second.node);
}

void MultipleListNode::WrapAround() {
  const float limit = _container->Width() + _itemWidth + kWrapMargin;
  while (_itemList.back().node->X() + _container->X() > limit) {
    const Items& first = _itemList.front();
    const Items moved{_itemList.back().node, NormalMultipleIndex(first.multipleIndex - 1)};
    SUIExtend::SetToRight(*moved.node, SUIExtend::GetLeftX(*first.node) - kSpace);
    moved.node->SetText("x" + _multipleStrList[moved.multipleIndex]);
    _itemList.pop_back();
    _itemList.push_front(moved);
  }
}

void MultipleListNode::EaseIntoPlace(const ui::Widget& cell) {
  // A cell's X is relative to the container, so this is the container's X that centres the cell.
  // The row runs 50 past it, comes back to 25 short and settles, in 0.9 seconds, just within the
  // second that the callback waits.
  const float x = MiddleX() - cell.X();
  _velocityStep = Stage::Still;
  Util::LogDebug("x", x, _container->X());
  tw::StopAllTween(_container);
  tw::RunTween(*_container, tw::Sequence(tw::MoveTo(0.6f, x + 50, 0, Ease::OutQuad),
                                         tw::MoveTo(0.15f, x - 25, 0), tw::MoveTo(0.15f, x, 0)));
  tw::RunTween(*this, tw::Callback(kRestSeconds, [this] {
    _spinning = _stopping = false;
    if (_call) _call();
  }));
}

}  // namespace plummet

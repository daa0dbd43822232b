/*
 * Lays out the row of dots that leads to the next award level and moves the arrow one dot on.
 * InitItemDot must place the dots first, because TopOf reads their positions for the arrow and the
 * hop. When the hop ends, Arrive passes the highlight on and shakes the chest. LayOut appends to
 * _dots, which nothing here empties, so one object serves one call.
 */
#include "screens/level_end/award_dots.h"

#include "framework/app/tweens/tw.h"
#include "framework/game/utilities/game_utilities.h"
#include "platform/ui/packages.h"

namespace plummet {
namespace {

constexpr float kGap = 100;
constexpr float kLineBelowTop = 65;
constexpr float kChestHeight = 50;  // above a dot's top
constexpr float kHopHeight = 200;
constexpr float kHopSeconds = 0.6f;
constexpr int kHopPoints = 30;

}  // namespace

void ProgessTools::InitItemDot(int count, int target) {
  _component->SetVisible(true);
  LayOut(count, target);
  _component->Get("arrow").SetPosition(TopOf(target));
  // On the last dot there is no next one to hop to.
  if (!IsLast(target)) Hop(target);
}

void ProgessTools::LayOut(int count, int target) {
  auto& row = _component->Get<ui::Panel>("parent");
  for (int i = 0; i < count; ++i) {
    _dots.push_back(row.Add(ui::Packages::Create<ui::Panel>("ui://GetAwardView/ProgressItem")));
    Select(i, "c1", i == count - 1 ? "show" : "noshow");
    Select(i, "c2", i == target ? "select" : "noselect");
    Select(i, "won", i <= target ? "yes" : "no");
  }

  const Vec2 dot = _dots.front()->Size();
  // From the first dot to the last: five dots 60 wide span 160 * 4 = 640. In a row 1000 wide they
  // start at (1000 - 60 - 640) / 2 = 150, and the last ends at 850, which leaves equal margins.
  const float span = (dot.x + kGap) * static_cast<float>(count - 1);
  Vec2 place = (row.Size() - dot - Vec2(span, 0)) / 2.0f;
  ui::Widget& line = _component->Get("line");
  line.SetWidth(span);
  line.SetPosition({row.Width() / 2, place.y + kLineBelowTop});
  for (const auto& each : _dots) {
    each->SetPosition(place);
    place.x += dot.x + kGap;
  }
  // A long way shrinks to fit.
  _component->SetScale(std::min(1.0f, row.Width() / (span + dot.x + kGap)));
}

void ProgessTools::Hop(int from) {
  const Vec2 start = TopOf(from);
  const Vec2 end = TopOf(from + 1);
  // y grows downward, so the peak lies 200 above the landing point, halfway across.
  const Vec3 peak((start.x + end.x) / 2, end.y - kHopHeight, 0);
  const auto path = GameUtlis::Path(Vec3(start, 0), peak, Vec3(end, 0), kHopPoints);
  tw::RunTween(_component->Get("arrow"), tw::Path(kHopSeconds, path)).OnComplete(Bound(this, [=, this] {
    Arrive(from);
  }));
}

void ProgessTools::Arrive(int from) {
  Select(from, "c2", "noselect");
  Select(from + 1, "c2", "select");
  if (IsLast(from + 1)) Select(from + 1, "c3", "light");
  JitterBox();
}

void ProgessTools::JitterBox() { _dots.back()->GetTransition("t1").Play(); }

void ProgessTools::Select(int dot, std::string_view controller, std::string_view page) {
  // An index outside the row throws here, as at() checks it.
  _dots.at(dot)->GetController(controller).Select(page);
}

Vec2 ProgessTools::TopOf(int dot) const {
  // The middle of the dot's top edge, raised by 50 on the last dot so that the arrow clears the
  // chest.
  return _dots.at(dot)->Position() + Vec2(_dots.at(dot)->Width() / 2, IsLast(dot) ? -kChestHeight : 0);
}

}  // namespace plummet

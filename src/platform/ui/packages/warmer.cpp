#include "platform/ui/packages/warmer.h"

#include <algorithm>
#include <chrono>

#include "platform/core/time.h"
#include "platform/ui/packages/builder.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/widgets/text.h"

namespace plummet::ui {
namespace {

using Clock = std::chrono::steady_clock;

// Pictures only go to the worker's queue; texts are made here.
constexpr size_t kTextsPerStep = 3;
// Most components are done with in a small part of a frame, so a step that has finished one goes on to the
// next while it has spent less than this. The warming's effect is unseen, so a driven run still repeats.
constexpr auto kStepShare = std::chrono::microseconds(250);
// About as long as a screen's opening animation.
constexpr int64_t kOpeningFrames = 30;

void CollectLeaves(Widget& widget, std::vector<Widget*>& leaves) {
  const Panel* panel = widget.As<Panel>();
  if (!panel) return leaves.push_back(&widget);
  for (Widget* child : panel->Children()) CollectLeaves(*child, leaves);
}

float DensityInside(const Panel* panel, float rootDensity) {
  if (!panel) return rootDensity;
  return DensityInside(panel->Parent(), rootDensity) *
         std::max(std::abs(panel->Scale().x), std::abs(panel->Scale().y));
}

Warmer::Making Component(std::string url) {
  return [url = std::move(url)]() -> Widget& { return Builder(true).Build(Catalogue::Get().ItemAt(url)); };
}

}  // namespace

void Warmer::Add(const Package& package) {
  if (!packages_.insert(package.name).second) return;
  // A component with another name is opened by that name.
  std::set<std::string> renamed;
  for (const auto& [name, recipe] : package.recipes) {
    const bool isComponent = recipe.from.size() == 1 && package.FileOf(recipe.from[0]).ends_with(".json");
    if (isComponent && renamed.insert(recipe.from[0]).second)
      Add(Component(Packages::Url(package.name, name)));
  }
  for (const std::string& file : package.files) {
    const std::string item = file.substr(0, file.rfind('.'));
    if (file.ends_with(".json") && !renamed.contains(item)) Add(Component(Packages::Url(package.name, item)));
  }
}

void Warmer::Add(Making making) { waiting_.push_back(std::move(making)); }

void Warmer::Step(float density, bool opens) {
  if (held_) return;
  if (opens && underWay_) heldUntil_ = Time::Frame() + kOpeningFrames;
  if (opens || Time::Frame() < heldUntil_) return;
  Painter::Get().PlaceOneLater();
  underWay_ = !waiting_.empty();
  const auto start = Clock::now();
  size_t texts = 0;
  while (!waiting_.empty() && !PaintNext(waiting_.front(), density, texts)) {
    waiting_.pop_front();
    painted_ = 0;
    if (texts == kTextsPerStep || Clock::now() - start >= kStepShare) return;
  }
}

bool Warmer::PaintNext(const Making& making, float density, size_t& texts) try {
  Widget& component = making();
  std::vector<Widget*> leaves;
  CollectLeaves(component, leaves);
  for (; painted_ < leaves.size() && texts < kTextsPerStep; ++painted_) {
    Widget& leaf = *leaves[painted_];
    if (leaf.As<Text>()) ++texts;
    leaf.Draw({.density = DensityInside(leaf.Parent(), density)});
  }
  component.Dispose();
  return painted_ < leaves.size();
} catch (const std::runtime_error&) {
  // A file that only serves as part of others cannot be built alone, and a real fault shows when it is
  // opened.
  return false;
}

}  // namespace plummet::ui

/*
 * Shows toasts on the top UI layer and limits how many new ones stand there together. A result
 * code is first turned into text, then a tip is created, put on the layer, entered in the shared
 * list of new tips and animated by PopUp. Timers started there take it off the list and later fade
 * and dispose it.
 */
#include "services/tips/big_tips.h"

#include "framework/app/ui/top_layer.h"
#include "framework/app/util/util.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

constexpr size_t kMostCounted = 2;
constexpr float kRise = 200;
constexpr float kCountedSeconds = 1;
constexpr float kShownSeconds = 1.5f;

// The tips that are still new, oldest first.
std::vector<Handle<BigTips>>& Counted() { return Single<std::vector<Handle<BigTips>>>(); }

}  // namespace

void BigTips::ShowTips(const std::string& text) {
  if (!ui::Packages::Exists(TipsConst::TipsPath)) throw std::runtime_error("需要适配tips的路径");
  auto& tip = ui::Packages::CreateAs<BigTips>(TipsConst::TipsPath);
  tip.msg(text);
  STopUILayer::instance().Add(tip);

  // Tips that were disposed or taken off the stage must go first, or they would count against the
  // limit.
  std::erase_if(Counted(), [](Handle<BigTips> counted) { return !counted || !counted->IsOnStage(); });
  // FadeAway also takes the tip off the list. With A and B listed, a new C sends B away in 0.1
  // seconds and the list becomes A, C.
  if (Counted().size() >= kMostCounted) Counted().back()->FadeAway(0.1f);
  Counted().push_back(tip);
  tip.PopUp();
}

void BigTips::ShowTips(ResultCode code) {
  // A code without a translation shows its bare name.
  const std::string text = LanguageMgr::GetTextByKey(NameOf(code)).value_or(NameOf(code));
  Util::LogDebug("ShowTips", text);
  ShowTips(text);
}

void BigTips::ClearBigTips() {
  for (ui::Widget* child : STopUILayer::instance().Children()) {
    if (child->As<BigTips>()) child->Dispose();
  }
}

void BigTips::PopUp() {
  const Vec2 screen = ui::Stage::Root().Size();
  opaque = false;
  touchable = false;
  SetWidth(screen.x);
  SetPivot(Vec2(0.5f), /*asAnchor=*/true);
  SetPosition(screen * Vec2(0.5f, TipsConst::TipsHeightPercent));
  SetAlpha(0);
  SetScale({1, 0.1f});

  ui::TweenFade(*this, 1, 0.1f).SetEase(Ease::Linear);
  ui::TweenScale(*this, Vec2(1), 0.2f).SetEase(Ease::OutBack);
  ui::TweenMoveY(*this, Y() - kRise, 0.5f).SetEase(Ease::Linear);
  // From 1 second on the tip no longer counts, though it stays until 1.5 seconds and then fades
  // for 0.2.
  Tween::Wait(this, kCountedSeconds).OnComplete([this] { StopCounting(); });
  Tween::Wait(this, kShownSeconds).OnComplete([this] { FadeAway(0.2f); });
}

void BigTips::FadeAway(float seconds) {
  StopCounting();
  // The entry fade drives the same alpha, so the running tweens are stopped before the new one
  // starts.
  KillTweens(this);
  ui::TweenFade(*this, 0, seconds).SetEase(Ease::Linear).OnComplete([this] { Dispose(); });
}

void BigTips::StopCounting() { std::erase(Counted(), Handle<BigTips>(this)); }

}  // namespace plummet

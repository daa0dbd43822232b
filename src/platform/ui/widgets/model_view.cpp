/*
 * Hangs the model under a stage of its own, made when first needed, and draws that stage with a
 * matrix that takes the widget's units straight to clip space.
 */
#include "platform/ui/widgets/model_view.h"

#include "platform/core/application.h"
#include "platform/render/scene_drawing.h"
#include "platform/scene/model_stage.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/painter.h"

namespace plummet::ui {

void ModelView::SetModel(SceneObject* model) {
  // Setting the same model again must not destroy it.
  if (model_ && model_.Get() != model) model_->Destroy();
  model_ = model;
  if (!model) return;
  if (!stage_) stage_ = CreateModelStage();
  model->SetParent(stage_.Get(), SceneObject::Keep::LocalPlacement);
}

void ModelView::DisposeContent() {
  if (stage_) stage_->Destroy();
}

void ModelView::Paint(const Brush& brush) {
  // A model may reach beyond the box, as a bouncing ball does.
  if (!model_ || !stage_ || !brush.painter || brush.ordersOnly || !brush.CanSee({-Size(), Size() * 3.0f}))
    return;
  // From pixels with y down to clip space with y up: on a screen 1000 wide, pixel 250 gives 0.5,
  // and the shift by -1 below makes it -0.5.
  const Vec2 perPixel = Vec2(2, -2) / Vec2(Application::Get().screenSize);
  Mat4 toClip(1);
  toClip[0] = Vec4(brush.toScreen.x * perPixel, 0, 0);
  // Negated because y is up in the model's world and down in the widget's.
  toClip[1] = Vec4(-brush.toScreen.y * perPixel, 0, 0);
  toClip[3] = Vec4(brush.toScreen.origin * perPixel + Vec2(-1, 1), 0, 1);
  brush.painter->Yield(brush.clip);
  DrawModel(*stage_, toClip, brush.alpha);
}

}  // namespace plummet::ui

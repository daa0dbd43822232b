/*
 * Draws a sprite that the drawing supplies for the widget's size and density. Setting an icon only
 * swaps the drawing; Paint fetches the sprite, or just has it made ahead when the brush has no
 * painter. A material, when set, is painted as a gradient in place of the drawing.
 */
#include "platform/ui/widgets/picture.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/ui/packages/catalogue.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/drawing.h"
#include "platform/ui/stage.h"

namespace plummet::ui {
namespace {

// In shares of the box.
Rect Uncovered(Fill fill, float amount) {
  switch (fill) {
    case Fill::Right:
      return {{0, 0}, {amount, 1}};
    case Fill::Left:
      // At 0.25 this is the quarter from 0.75 to 1, which grows leftwards from the right edge.
      return {{1 - amount, 0}, {amount, 1}};
    case Fill::Down:
      return {{0, 0}, {1, amount}};
    case Fill::Up:
      return {{0, 1 - amount}, {1, amount}};
    default:
      return {{0, 0}, {1, 1}};
  }
}

}  // namespace

// Written so that a NaN, as from 0 of 0, is empty.
void Picture::SetFillAmount(float amount) { amount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

std::string Picture::GetIcon() const { return drawing_ ? drawing_->Url() : std::string(); }

void Picture::SetIcon(const std::string& url) {
  std::shared_ptr<Drawing> drawing;
  // A failed lookup leaves the drawing null, which empties the picture.
  if (!url.empty()) Guarded([&] { drawing = Catalogue::Get().DrawingOf(url); });
  SetDrawing(std::move(drawing));
}

// The old sprite stays until the new drawing's is ready, so that nothing blinks.
void Picture::SetDrawing(std::shared_ptr<Drawing> drawing) {
  // Compared before drawing_ is overwritten below; setting the same drawing again leaves the flag
  // as it was.
  if (drawing != drawing_) replaced_ = sprite_ != nullptr;
  if (drawing != drawing_ && IsOnStage()) Stage::NoteChange();
  if (!drawing) sprite_ = {};
  drawing_ = std::move(drawing);
}

void Picture::Paint(const Brush& brush) {
  const Rect box{Vec2(0), Size()};
  if (material_) return brush.Fill(box, {material_->color, material_->GetColor("_DepthColor")});
  if (!drawing_ || !brush.CanSee(box)) return;
  if (!brush.painter) return drawing_->MakeAhead(Size(), brush.density);
  // During a resize an unsliced sprite is stretched rather than fetched for every size, unless it
  // is missing or belongs to the former drawing.
  if (!sprite_ || replaced_ || !IsResizing() || drawing_->IsSliced()) {
    if (auto fitting = drawing_->SpriteFor(Size(), brush.density, brush.WaitsFor(sprite_ != nullptr))) {
      sprite_ = std::move(fitting);
      replaced_ = false;
    }
  }
  if (!sprite_) return;

  Brush mirrored = brush;
  // Mirrors within the box by moving the origin to the far edge: in a width of 100, x = 30 lands
  // at 70.
  mirrored.toScreen =
      brush.toScreen * Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, Size() * Vec2(flipX, flipY)};
  if (fill == Fill::Clockwise && amount_ < 1) {
    mirrored.DrawSweep(*sprite_, box, tint, amount_);
  } else {
    mirrored.Draw(*sprite_, box, tint, Uncovered(fill, amount_));
  }
}

}  // namespace plummet::ui

#pragma once

#include <memory>

#include "platform/core/numbers/color.h"
#include "platform/ui/widget.h"

namespace plummet {
struct Material;
}

namespace plummet::ui {

class Drawing;
class Sprite;

// The way in which a picture is uncovered as its fill amount grows.
enum class Fill { None, Right, Left, Up, Down, Clockwise };

// A picture of a package, stretched to the widget's size; one with slices keeps its corners.
class Picture : public Widget {
 public:
  std::string_view Kind() const override { return "picture"; }

  Color tint = kWhite;
  bool flipX = false;
  bool flipY = false;
  Fill fill = Fill::None;

  // From 0 to 1.
  float FillAmount() const { return amount_; }
  void SetFillAmount(float amount);

  // Shows another picture at the same size. An empty URL shows nothing; a wrong one is logged as an error.
  std::string GetIcon() const override;
  void SetIcon(const std::string& url) override;
  void SetDrawing(std::shared_ptr<Drawing> drawing);

  // With a material it shows a gradient, from the main colour at the top to "_DepthColor" at the bottom, and
  // follows the material's changes.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

 protected:
  void Paint(const Brush& brush) override;

 private:
  std::shared_ptr<Drawing> drawing_;
  std::shared_ptr<Sprite> sprite_;
  bool replaced_ = false;  // the sprite is of the drawing before

  std::shared_ptr<Material> material_;
  float amount_ = 1;
};

}  // namespace plummet::ui

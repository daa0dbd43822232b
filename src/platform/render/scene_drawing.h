#pragma once

#include "platform/scene/scene_object.h"

// Both kinds of drawing leave depth testing, culling and blending off, and bind their own program, vertex
// array, array buffer and texture. They leave the scissor and the stencil as they find them.
namespace plummet {

// Draws what each camera sees, over what is already there.
void DrawCameras();

// Draws everything below a model stage (scene/model_stage.h), with a depth of its own. `toClip` takes the
// stage's x and y (y up) to clip space; its z is not used.
void DrawModel(const SceneObject& stage, const Mat4& toClip, float alpha);

// Once a frame, drawn or not: tells the objects that have left the view of every camera.
void UpdateVisibility();

}  // namespace plummet

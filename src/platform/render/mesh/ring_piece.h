#pragma once

#include "platform/render/mesh/mesh_recipe.h"

namespace plummet {

// One of `count` equal wedges of a ring: convex and closed, with its tip on the axis and its middle along +z.
// Turned copies of it fill the ring without gaps, out to `radius` at the least.
Geometry RingPiece(const MeshRecipe& recipe);

}  // namespace plummet

/*
 * Draws batches of instanced meshes and keeps what GL needs for them. Begin stores the view, each
 * Paint picks the shader for its shading, sets all the state it depends on, binds the mesh's
 * buffers and draws every copy in one call, and End puts the state back. Shaders and mesh buffers
 * are made at their first use and then kept. Paint also reports its mix of state, and Rehearse
 * goes through Paint with a mesh that covers no pixels, so that the driver meets a mix early.
 */
#include "platform/render/gpu/mesh_painter.h"

#include <fmt/core.h>

#include <cstddef>
#include <set>
#include <utility>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/mesh_shaders.h"
#include "platform/render/sun_light.h"

namespace plummet {
namespace {

// A soft second light, from the viewer's left, tells apart the faces that the sun meets alike.
constexpr Vec3 kFillLight{-0.64f, 0.1f, -0.76f};

// The enum's number becomes SHADING, so the order of Shading must match the shaders' #if lines:
// PerPixel gives "#define SHADING 1". The version line is not here because Program puts it before
// this text.
std::string Source(MeshPainter::Shading shading, std::string_view stage) {
  return fmt::format("#define SHADING {}\n{}{}", static_cast<int>(shading), shaders::kLighting, stage);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

// One mesh's data on the GPU, with a layout that remembers how to read it. The layout must be
// bound first, since it records the index buffer and the attributes that are set while it is
// bound.
struct MeshBuffers {
  explicit MeshBuffers(const Mesh& mesh) {
    glBindVertexArray(layout);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    gl::Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
    gl::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindBuffer(GL_ARRAY_BUFFER, copies);
    // A Copy is five Vec4, so this fills locations 4 to 8: three rows of toWorld, then tint and
    // finish, as the vertex shader declares them.
    for (GLuint i = 0; i < sizeof(MeshPainter::Copy) / sizeof(Vec4); ++i) {
      gl::Attribute(4 + i, 4, sizeof(MeshPainter::Copy), i * sizeof(Vec4));
      // Steps once per copy instead of once per vertex.
      glVertexAttribDivisor(4 + i, 1);
    }
  }

  gl::VertexArray layout;
  gl::Buffer indices, vertices, copies;
};

struct MeshPainter::Shader {
  explicit Shader(Shading shading)
      : program(Source(shading, shaders::kVertex), Source(shading, shaders::kFragment)) {}

  void Use(const View& view) const {
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, &view.toClip[0][0]);
    const Sunshine light = SunLight::Current();
    Set("eye", view.eye);
    // Turned with the view, so the light stays at the viewer's left wherever the camera looks.
    Set("fill", view.rotation * kFillLight);
    Set("toSun", light.toSun);
    Set("sun", light.sun);
    Set("ambient", light.ambient);
  }

  void Set(const char* name, Vec3 value) const { glUniform3fv(program.Uniform(name), 1, &value.x); }

  gl::Program program;
};

MeshPainter::MeshPainter() : white_(Image({2, 2}, {255, 255, 255, 255})) {}
// Defined here, where Shader is complete, as unique_ptr needs that to delete it.
MeshPainter::~MeshPainter() = default;

void MeshPainter::ClearColor(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// With the stencil, which shares its words: a software renderer clears half a word very slowly.
void MeshPainter::ClearDepth() {
  // GL clears only inside the scissor, so it is lifted for the clear and then put back as it was.
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  Switch(GL_SCISSOR_TEST, scissored);
}

MeshPainter::Mix MeshPainter::MixOf(const Batch& batch, Sides picture, float alpha) {
  const bool reads = batch.shading != Shading::PerVertex;
  // A blended batch blends at any alpha, so fading is told apart only for solid ones, and a shader
  // without a picture has no kind of picture. Both keep equal draws from counting as different
  // mixes.
  return {batch.shading, reads ? std::optional(picture) : std::nullopt, batch.blended, batch.onTop,
          !batch.blended && alpha < 1};
}

std::vector<MeshPainter::Mix> MeshPainter::AllMixes() {
  // The set drops the repeats: of 96 combinations 54 remain, 6 for PerVertex and 24 for each of
  // the other two.
  std::set<Mix> all;
  for (const Shading shading : kAllShadings) {
    for (const Sides picture : kAllSides) {
      for (const bool blended : {false, true}) {
        for (const bool onTop : {false, true}) {
          for (const float alpha : {1.0f, 0.5f}) {
            all.insert(MixOf({.shading = shading, .blended = blended, .onTop = onTop}, picture, alpha));
          }
        }
      }
    }
  }
  return {all.begin(), all.end()};
}

std::string MeshPainter::Mix::Name() const {
  constexpr std::array kShadings{"lit per vertex", "lit per pixel", "unlit"};
  return fmt::format("mesh {}, picture: {}{}{}{}", kShadings.at(static_cast<size_t>(shading)),
                     picture ? NameOf(*picture) : "none", blended ? ", blended" : "", onTop ? ", on top" : "",
                     fading ? ", fading" : "");
}

void MeshPainter::Rehearse(const Mix& mix) {
  const Sides sides = mix.picture.value_or(Sides::Powers);
  const Texture& blank = blanks_.try_emplace(sides, Image(SizeWith(sides))).first->second;
  // The alpha of 0.5 brings out the fading mix in Paint. The former view comes back at the end.
  const View view = std::exchange(view_, {.alpha = mix.fading ? 0.5f : 1});
  Paint({.mesh = &speck_,
         .picture = &blank,
         .shading = mix.shading,
         .blended = mix.blended,
         .onTop = mix.onTop},
        {Copy{}});
  End();
  view_ = view;
}

void MeshPainter::Paint(const Batch& batch, const std::vector<Copy>& copies) {
  const Texture& picture = batch.picture ? *batch.picture : white_;
  drawn_.Drawn(MixOf(batch, SidesOf(picture.Size()), view_.alpha));
  auto& shader = shaders_.at(static_cast<size_t>(batch.shading));
  if (!shader) shader = std::make_unique<Shader>(batch.shading);
  shader->Use(view_);
  if (batch.shading != Shading::PerVertex) picture.Bind();

  Switch(GL_DEPTH_TEST, !batch.onTop);
  // Blended copies are still hidden by solid ones in front, but write no depth, so they do not
  // hide what is drawn after them.
  glDepthMask(!batch.blended);
  glFrontFace(GL_CW);  // the world is left-handed
  // Unlit meshes show both their sides.
  Switch(GL_CULL_FACE, batch.shading != Shading::Unlit);
  // A fading view needs blending for solid batches too, though these go on writing depth.
  Switch(GL_BLEND, batch.blended || view_.alpha < 1);
  // The shaders have already multiplied colour by alpha, so it is added whole. With alpha at 0
  // nothing behind is dimmed, and the copy only adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  Bind(*batch.mesh, copies);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Indices().size()), GL_UNSIGNED_INT,
                          nullptr, static_cast<GLsizei>(copies.size()));
}

void MeshPainter::Bind(const Mesh& mesh, const std::vector<Copy>& copies) {
  if (!mesh.buffers_) mesh.buffers_ = std::make_shared<MeshBuffers>(mesh);
  glBindVertexArray(mesh.buffers_->layout);
  // The layout refers to the buffer by name, so new content of another length needs no new
  // attributes.
  gl::Fill(GL_ARRAY_BUFFER, mesh.buffers_->copies, copies);
}

void MeshPainter::End() {
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
  // A depth clear obeys this mask: left off by a blended batch, it would make ClearDepth leave the
  // depth as it was.
  glDepthMask(GL_TRUE);
  // Otherwise an index buffer bound elsewhere would replace the one in the last mesh's layout.
  glBindVertexArray(0);
}

}  // namespace plummet

#pragma once

#include <string_view>

// The scene's shaders, as one text for each stage. SHADING picks the variant: 0 lights each vertex, which
// leaves a software renderer next to nothing to do per pixel; 1 lights each pixel of a picture; 2 is unlit.
// Colours leave premultiplied by their alpha.
namespace plummet::shaders {

inline constexpr std::string_view kLighting = R"(
uniform vec3 eye, toSun, sun, ambient, fill;

vec3 Lit(vec3 color, vec3 point, vec3 normal, vec4 finish, float sharpness) {
  vec3 toEye = normalize(eye - point);
  vec3 light = ambient * (0.8 + 0.2 * normal.y) + sun * max(dot(normal, toSun), 0.0) +
               0.2 * max(dot(normal, fill), 0.0);
  float highlight = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), sharpness);
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  return color * mix(light, vec3(1), finish.z) + finish.x * highlight + finish.y * edge * edge * edge;
}
)";

inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 finish;
uniform mat4 toClip;
out vec4 vColor;
#if SHADING != 0
out vec2 vUv;
flat out vec4 vFinish;
#endif
#if SHADING == 1
out vec3 vPoint, vNormal;
#endif

void main() {
  vec3 point = vec4(position, 1) * toWorld;
  gl_Position = toClip * vec4(point, 1);
  vColor = color * tint;
  // The cofactors turn a normal rightly under any scale.
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
#if SHADING == 0
  vColor.rgb = Lit(vColor.rgb, point, facing, finish, 12.0) * vColor.a;
#else
  vUv = uv;
  vFinish = finish;
#endif
#if SHADING == 1
  vPoint = point;
  vNormal = facing;
#endif
}
)";

inline constexpr std::string_view kFragment = R"(
in vec4 vColor;
#if SHADING != 0
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vFinish;
#endif
#if SHADING == 1
in vec3 vPoint, vNormal;
#endif
out vec4 pixel;

void main() {
#if SHADING == 0
  pixel = vColor;
#elif SHADING == 1
  vec3 color = texture(picture, vUv).rgb * vColor.rgb;
  pixel = vec4(Lit(color, vPoint, normalize(vNormal), vFinish, 48.0), 1) * vColor.a;
#else
  pixel = texture(picture, vUv) * vec4(vColor.rgb, vFinish.w) * vColor.a;
#endif
}
)";

}  // namespace plummet::shaders

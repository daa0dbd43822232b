/*
 * Converts between world positions, clip space and window pixels, and finds the cameras that are
 * enabled. HalfView, half of what is seen at a distance, sizes the orthographic lens and both
 * pixel conversions. The perspective lens takes the field of view itself, so the two must go on
 * agreeing, or points will miss what is drawn.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/application.h"
#include "platform/core/data/record.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

namespace plummet {

constexpr auto EnumNames(Camera::Clear) {
  using enum Camera::Clear;
  return std::to_array<Named<Camera::Clear>>({{Depth, "depth"}, {Color, "color"}, {Nothing, "nothing"}});
}

namespace {

// At least 1 each way, so that a window without area never makes Aspect divide by zero.
Vec2 ScreenSize() { return glm::max(Application::Get().screenSize, 1); }

}  // namespace

Camera* Camera::Main() {
  Camera* newest = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    // The loop runs on after a match, so the last tagged camera in the roster wins.
    if (camera->Object().tag == "MainCamera") newest = camera;
  }
  return newest;
}

std::vector<Camera*> Camera::All() {
  auto cameras = Roster<Camera>::All();
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Vec2 Camera::HalfView(float distance) const {
  return Vec2(Aspect(), 1) *
         (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::WorldToClip() const {
  const Vec2 half = HalfView(nearClip);
  const Mat4 lens = orthographic
                        ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  // Moves the eye to the origin first, then undoes its turn. The object's scale takes no part.
  return lens * glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
  const Vec2 half = HalfView(local.z);
  // In perspective, a point level with the eye has no place on the screen, so it gets the middle.
  // One behind the eye comes out mirrored, and only its negative z tells.
  if (half.y == 0) return {ScreenSize() / 2.0f, local.z};
  return {(Vec2(local.x, -local.y) / half + 1.0f) * ScreenSize() / 2.0f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 across = (Vec2(screen) / ScreenSize() * 2.0f - 1.0f) * HalfView(screen.z);
  return Object().Position() + Object().Rotation() * Vec3(across.x, -across.y, screen.z);
}

Ray Camera::RayThrough(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, nearClip});
  // Taking the direction between two depths serves both lenses; orthographic rays come out
  // parallel.
  return {origin, glm::normalize(ScreenToWorld({screen, farClip}) - origin)};
}

void Camera::Describe(Record& member) {
  member("fieldOfView", fieldOfView);
  member("orthographic", orthographic);
  member("orthographicSize", orthographicSize);
  member("nearClip", nearClip);
  member("farClip", farClip);
  member.ByName("clear", clear);
  member("background", background);
  // 64 signed bits hold the full mask as a positive number; the cast back keeps the low 32.
  int64_t mask = layerMask;
  member("layerMask", mask);
  layerMask = static_cast<uint32_t>(mask);
  member("order", order);
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }
void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace plummet

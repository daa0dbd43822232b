/*
 * Moves a position along a route of straight pieces, for shakes and for paths. When either tween
 * begins, the starting position is read and the whole route is worked out as points with the share
 * at which each is reached. After that, a step only looks up the place for its eased share. A path
 * may also take the heading of the piece it is on and pass it to Facing, which gives the rotation
 * to set.
 */
#include "platform/tween/motion.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/numbers/random.h"

namespace plummet {
namespace {

// Shorter than this, a way has no direction.
constexpr float kNoWay = 1e-6f;

// Points joined by straight lines, each with the share of the whole at which it is reached.
struct Route {
  std::vector<Vec3> points;
  std::vector<float> shares;

  Vec3 At(float share) const {
    // The shares must not descend. With shares 0, 0.25 and 1, a share of 0.5 finds next = 2 and
    // goes (0.5 - 0.25) / 0.75, a third of the way along that piece. As the search stops at a
    // share greater than the one asked for, the divisor below is above zero even where points
    // coincide.
    const size_t next = std::ranges::upper_bound(shares, share) - shares.begin();
    if (next == 0) return points.front();
    if (next == points.size()) return points.back();
    const float between = (share - shares[next - 1]) / (shares[next] - shares[next - 1]);
    return points[next - 1] + (points[next] - points[next - 1]) * between;
  }

  // The piece that the share lies on; beyond an end, the piece at that end. Pieces of no length do not count.
  Vec3 Heading(float share) const {
    // A zero heading makes Facing return the rotation unchanged.
    if (points.size() < 2) return Vec3(0);
    const size_t found = std::ranges::upper_bound(shares, share) - shares.begin();
    // At share 1 the search runs past the end, so the clamp brings it back to the last piece; from
    // there it steps back over pieces of no length.
    for (size_t next = std::clamp<size_t>(found, 1, points.size() - 1); next > 0; --next) {
      if (points[next] != points[next - 1]) return points[next] - points[next - 1];
    }
    return Vec3(0);
  }
};

Route Swings(Vec3 start, const Shake& shake, float seconds) {
  // At least two swings, so that one goes out before the last one comes back to the start.
  const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
  Random& random = Random::Looks();
  Route route{{start}, {0}};
  float heading = random.Float(0, 360);
  for (int i = 1; i <= count; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(count);
    // The reach shrinks with the share already covered. Ten swings a second for half a second make
    // five, reaching 1, 0.8, 0.6 and 0.4 of the strength, then 0 to end on the start.
    const float reach = i == count ? 0 : shake.strength * (1 - route.shares.back());
    const float tilt = shake.flat ? 0 : random.Float(-shake.randomness, shake.randomness);
    route.points.push_back(start + FromEuler({0, tilt, heading}) * Vec3(reach, 0, 0));
    route.shares.push_back(share);
    // Half a turn puts the next swing on the other side, give or take the randomness.
    heading += 180 + random.Float(-shake.randomness, shake.randomness);
  }
  return route;
}

void AddCurve(std::vector<Vec3>& points, Vec3 leave, Vec3 arrive, Vec3 end, int pieces) {
  // A copy, because push_back may move the points in memory. It is already in the list, so the
  // loop starts at 1 and adds what comes after it; at the last piece u is 0 and the point is `end`
  // itself.
  const Vec3 start = points.back();
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    const float u = 1 - t;
    points.push_back(u * u * u * start + 3 * u * u * t * leave + 3 * u * t * t * arrive + t * t * t * end);
  }
}

// `way` begins with the starting point.
std::vector<Vec3> Flattened(const std::vector<Vec3>& way, PathType type, int pieces) {
  if (type == PathType::Linear) return way;
  std::vector<Vec3> points{way.front()};
  if (type == PathType::CubicBezier) {
    // After the start come groups of three, the waypoint and then its two control points, so
    // `way[i]` is the end of the curve and the next two shape it.
    for (size_t i = 1; i + 2 < way.size(); i += 3) AddCurve(points, way[i + 1], way[i + 2], way[i], pieces);
    return points;
  }
  // A sixth of the line between both neighbours places the control points of a Catmull-Rom curve.
  // For points at 0, 6 and 12 the middle one gives 2, so the curve arrives by way of 4 and leaves
  // by way of 8. An end point stands in for its own absent neighbour.
  const auto tangent = [&](size_t i) {
    return (way[std::min(i + 1, way.size() - 1)] - way[i == 0 ? 0 : i - 1]) / 6.0f;
  };
  for (size_t i = 1; i < way.size(); ++i)
    AddCurve(points, way[i - 1] + tangent(i - 1), way[i] - tangent(i), way[i], pieces);
  return points;
}

Route AtEvenSpeed(std::vector<Vec3> points) {
  // The shares first hold the distance covered, then are divided by the total: points at 0, 3 and
  // 4 get 0, 0.75 and 1. If no point differs from the next, they stay 0 and the route rests on its
  // last point.
  std::vector<float> shares{0};
  for (size_t i = 1; i < points.size(); ++i)
    shares.push_back(shares.back() + glm::distance(points[i - 1], points[i]));
  if (const float length = shares.back(); length > 0) {
    for (float& share : shares) share /= length;
  }
  return {std::move(points), std::move(shares)};
}

// Turns about `axis` alone, until `facing` of the rotation points along `way` as seen down that axis.
Quat TurnedAbout(Vec3 axis, Vec3 facing, Quat rotation, Vec3 way) {
  // Takes out the part along the axis, which must have a length of 1 here and for angleAxis.
  const auto across = [axis](Vec3 v) { return v - glm::dot(v, axis) * axis; };
  const Vec3 from = across(rotation * facing);
  const Vec3 to = across(way);
  if (glm::length(from) < kNoWay || glm::length(to) < kNoWay) return rotation;
  // The angle has a sign, so the turn goes the shorter way round. Both arguments grow alike with
  // the lengths of the vectors, which therefore need no normalizing.
  const float angle = std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to));
  return glm::angleAxis(angle, axis) * rotation;
}

auto Follower(const Moved& moved, Route route) {
  return [set = moved.set, route = std::move(route)](float share) { set(route.At(share)); };
}

}  // namespace

// Full3D builds a new rotation without roll, while the two flat modes turn the one they are given
// and keep its tilt against their axis.
Quat Facing(PathMode mode, Quat rotation, Vec3 way) {
  switch (mode) {
    case PathMode::Full3D: {
      const float level = std::hypot(way.x, way.z);
      if (level < kNoWay && std::abs(way.y) < kNoWay) return rotation;
      // Straight up or down, it keeps its heading.
      const float heading = level < kNoWay ? ToEuler(rotation).y : glm::degrees(std::atan2(way.x, way.z));
      // A positive turn about x lowers z, hence the minus: a way of (0, 1, 1) gives -45 degrees
      // and a heading of 0.
      return FromEuler({glm::degrees(std::atan2(-way.y, level)), heading, 0});
    }
    case PathMode::TopDown2D:
      return TurnedAbout({0, 1, 0}, {0, 0, 1}, rotation, way);
    case PathMode::Sidescroller2D:
      return TurnedAbout({0, 0, 1}, {1, 0, 0}, rotation, way);
    case PathMode::Ignore:
      break;
  }
  return rotation;
}

Tween TweenShake(Owner owner, Moved moved, Shake shake, float seconds) {
  // The start is read when the delay is over, not when the tween is made. The relative flag is
  // ignored, since swings are offsets from the start anyway.
  const auto begin = [=](bool) { return Follower(moved, Swings(moved.get(), shake, seconds)); };
  return Tween::Custom(owner, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenPath(Owner owner, Moved moved, std::vector<Vec3> waypoints, PathType type, int resolution,
                float seconds, PathMode mode, Turned turned) {
  // Checked here so that the caller gets the exception, not the frame in which the tween begins.
  if (type == PathType::CubicBezier && waypoints.size() % 3 != 0) {
    throw std::invalid_argument("A Bezier path needs two control points for each waypoint");
  }
  return Tween::Custom(owner, seconds, [=, waypoints = std::move(waypoints)](bool relative) {
    std::vector<Vec3> way{moved.get()};
    // Relative waypoints all count from the start, not from one another: from 5, the waypoints 1
    // and 2 become 6 and 7.
    for (const Vec3 point : waypoints) way.push_back(relative ? way.front() + point : point);
    return [=, route = AtEvenSpeed(Flattened(way, type, std::max(resolution, 1)))](float share) {
      moved.set(route.At(share));
      // `turned` is left alone under Ignore, so its functions may be empty then.
      if (mode != PathMode::Ignore) turned.set(Facing(mode, turned.get(), route.Heading(share)));
    };
  });
}

}  // namespace plummet

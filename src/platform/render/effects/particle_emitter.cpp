/*
 * Spawns, moves and retires particles in the late update, and draws them as flat cards in a single
 * mesh. Particles live in the object's space or, with recipe.worldSpace, in the world's; ToWorld
 * covers the difference for bounds and drawing. owed_ counts the particles still due and carries
 * its fraction from frame to frame.
 */
#include "platform/render/effects/particle_emitter.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/numbers/random.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/effects/effect_scale.h"
#include "platform/render/mesh/solids.h"

namespace plummet {
namespace {

// The most particles one update may spawn; whatever is due beyond it is dropped, not put off.
constexpr float kMostDue = 2000;

float Within(Vec2 range) { return Random::Looks().Float(range.x, range.y); }
float EitherWay(float most) { return Within({-most, most}); }

// Normalizing a vector of almost no length would give no usable direction.
Vec3 Unit(Vec3 vector, Vec3 otherwise) {
  return glm::length(vector) > 1e-5f ? glm::normalize(vector) : otherwise;
}

// Evenly within `degrees` of an axis.
Vec3 WithinCone(Vec3 axis, float degrees) {
  // Equal heights along a sphere's axis cover equal areas, so an even height spreads directions
  // evenly; an even angle would crowd them around the axis.
  const float along = Within({OnCircle(degrees).y, 1});
  const Vec2 across = OnCircle(EitherWay(180)) * std::sqrt(std::max(1 - along * along, 0.0f));
  return Quat(Vec3(0, 0, 1), Unit(axis, {0, 1, 0})) * Vec3(across, along);
}

// On the ellipse whose radii are the two that are not zero.
Vec3 OnRing(Vec3 radii) {
  const Vec2 turn = OnCircle(EitherWay(180));
  // With radii 0, 2, 3, y takes turn.y and z takes turn.x. If z took turn.y as well, the ring
  // would collapse into a line.
  return radii * Vec3(turn.x, turn.y, radii.x == 0 ? turn.x : turn.y);
}

Vec4 Gradient(const std::vector<Color>& stops, float at) {
  if (stops.empty()) return Vec4(1);
  const float place = at * float(stops.size() - 1);
  // The index is held at the last stop, as `at` = 1 asks for one beyond it. With three stops, 0.75
  // gives place 1.5, halfway between the second and the third.
  const auto stop = [&](size_t index) { return stops[std::min(index, stops.size() - 1)].ToVec4(); };
  return glm::mix(stop(size_t(place)), stop(size_t(place) + 1), place - std::floor(place));
}

}  // namespace

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  particles_.clear();
  age_ = 0;
  // The burst waits for the late update, by when the object has been put in its place.
  owed_ = float(recipe.burst);
}

void ParticleEmitter::OnLateUpdate() {
  const float step = Time::Delta();
  // Drawing scales particles in the object's space by itself; those in world space need the scale
  // here.
  const Vec3 pull = recipe.gravity * step * (recipe.worldSpace ? EffectScale(Object()) : 1);
  // The exponential makes drag independent of the frame rate: two half steps keep as much speed as
  // a whole one.
  const float kept = std::exp(-recipe.drag * step);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * step;
    particle.age += step;
  }
  if (recipe.duration <= 0 || age_ < recipe.duration) owed_ += recipe.rate * step;
  age_ += step;
  // At a rate of 50 and a step of 0.016, 0.8 falls due: the first frame spawns none, the second
  // has 1.6, spawns one and keeps 0.6. Spawning after the move lets new particles show where they
  // were born.
  for (owed_ = std::min(owed_, kMostDue); owed_ >= 1; --owed_) particles_.push_back(Spawn());
  // What is left has an age below its life, so the divisions by life further down are never by
  // zero and stay below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleEmitter::Particle ParticleEmitter::Spawn() const {
  Particle particle{};
  particle.position = OnRing(recipe.ring);
  for (int axis = 0; axis < 3; ++axis) particle.position[axis] += EitherWay(recipe.box[axis] / 2);
  particle.velocity = WithinCone(recipe.direction, recipe.spread);
  particle.velocity *= Within(recipe.speed);
  // A particle born at the very centre has no outward direction and gets no such speed.
  particle.velocity += Unit(particle.position, Vec3(0)) * Within(recipe.outward);
  const int colors = static_cast<int>(recipe.colors.size());
  particle.color = colors ? recipe.colors.at(size_t(Random::Looks().Int(0, colors))).ToVec4() : Vec4(1);
  particle.size = Within(recipe.size);
  particle.angle = recipe.spin != 0 || recipe.flutter != 0 ? EitherWay(180) : 0;
  particle.spin = EitherWay(recipe.spin);
  particle.life = Within(recipe.life);
  // Converted once, at birth, so the object can move on and leave its particles behind.
  if (recipe.worldSpace) {
    particle.position = Object().PointToWorld(particle.position);
    particle.velocity = Object().Rotation() * particle.velocity * EffectScale(Object());
  }
  return particle;
}

Mat4 ParticleEmitter::ToWorld() const { return recipe.worldSpace ? Mat4(1) : Object().ToWorld(); }

float ParticleEmitter::SizeOf(const Particle& particle) const {
  return particle.size * std::lerp(1.0f, recipe.grow, particle.age / particle.life);
}

Bounds ParticleEmitter::WorldBounds() const {
  if (particles_.empty()) return {Object().Position(), Object().Position()};
  Bounds bounds{particles_[0].position, particles_[0].position};
  for (const Particle& particle : particles_) bounds = Joined(bounds, {particle.position, particle.position});
  // The box holds only the centres. Growing it by a full size, where a card reaches half of that
  // to each side, leaves room for turned corners.
  const float largest = recipe.size.y * std::max(recipe.grow, 1.0f) * std::max(recipe.stretch, 1.0f);
  return Grown(Transformed(bounds, ToWorld()), largest * EffectScale(Object()));
}

void ParticleEmitter::Draw(DrawList& list) const {
  const Mat4 toWorld = ToWorld();
  // One facing, taken at the object's position, serves all the cards.
  const Quat facing = recipe.flat ? FromEuler({90, 0, 0}) : list.view.Facing(Object().Position());
  const Vec3 right = facing * Vec3(1, 0, 0), up = facing * Vec3(0, 1, 0);
  const float scale = EffectScale(Object());
  Geometry cards;
  for (const Particle& particle : particles_) {
    Vec2 half(SizeOf(particle) * scale / 2);
    Vec2 top = OnCircle(particle.angle + particle.spin * particle.age);
    // Stretched cards point along their motion as seen on the card's plane, which replaces their
    // spin. One that flies straight at the viewer stands upright.
    if (recipe.stretch > 0) {
      const Vec3 way = toWorld * Vec4(particle.velocity, 0);
      top = Unit({glm::dot(way, right), glm::dot(way, up), 0}, {0, 1, 0});
      half.y *= recipe.stretch;
    }
    // The width swings through zero and back, so the card seems to turn over `flutter` times a
    // second.
    if (recipe.flutter != 0) half.x *= OnCircle(particle.angle + 360 * recipe.flutter * particle.age).y;
    cards.AddCard(toWorld * Vec4(particle.position, 1), (right * top.y - up * top.x) * half.x,
                  (right * top.x + up * top.y) * half.y,
                  particle.color * Gradient(recipe.overLife, particle.age / particle.life));
  }
  const Material& material = SharedMaterial();
  // Null lets the list use the material's own texture, which goes before the recipe's picture.
  list.Add(std::move(cards), material, material.texture ? nullptr : &recipe.Picture());
}

void ParticleEmitter::Describe(Record& member) {
  Renderer::Describe(member);
  recipe.Describe(member);
}

}  // namespace plummet

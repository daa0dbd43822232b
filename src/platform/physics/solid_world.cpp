/*
 * Mirrors colliders as Bullet bodies that live on from step to step, which lets Bullet keep their
 * contacts and their sleep. The caller places every solid it wants, then calls Step, then fetches
 * the moving ones: Place finds or makes a solid and marks it, Step erases those left unmarked,
 * clears the marks and simulates. A Bullet body has its origin at the centre of the collider's
 * bounds, so Place and Fetch convert between that and the object's position. Touching pairs are
 * remembered by collider and so outlast a solid that is made anew.
 */
#include "platform/physics/solid_world.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace plummet {
namespace {

// Serves as the hulls' collision margin, the shift that counts as a move and the gap at which a
// contact still counts.
constexpr float kMargin = 0.01f;
constexpr int kPooledContacts = 256;

// What a solid is made from; when any of it changes, the solid is made anew.
struct Build {
  // Mass 0, for a shape without a body, makes the Bullet body static, so a collider that gains or
  // loses its moving body is made anew.
  Build(const PlacedShape& shape, const RigidBody* body)
      : mesh(shape.collider->mesh),
        center(LocalBounds(*shape.collider).Center()),
        size(LocalBounds(*shape.collider).Size()),
        scale(shape.collider->Object().Scale()),
        radius(shape.radius),
        mass(body ? std::max(body->mass, RigidBody::kLeastMass) : 0),
        layer(shape.collider->Object().layer),
        layersMet(Physics::Get().LayersMet(layer)) {}

  bool operator==(const Build&) const = default;

  SharedMesh mesh;
  Vec3 center, size, scale;
  float radius, mass;
  int layer;
  uint32_t layersMet;
};

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Build& build) {
  if (build.radius > 0) return std::make_unique<btSphereShape>(build.radius);
  auto hull = std::make_unique<btConvexHullShape>();
  for (Vec3 point : LocalPoints(collider))
    hull->addPoint(ToBullet((point - build.center) * build.scale), false);
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  return hull;
}

btVector3 Inertia(const btCollisionShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize =
      kPooledContacts;
  return pools;
}

}  // namespace

// The shape is declared before the body, which points to it and so must be made later and
// destroyed earlier. A solid must not move in memory either, as Bullet keeps its address.
struct SolidWorld::Solid {
  Solid(btDynamicsWorld& world, Collider& collider, const Build& build, const btTransform& placement)
      : world(world),
        collider(collider),
        build(build),
        shape(MakeShape(collider, build)),
        body(build.mass, nullptr, shape.get(), Inertia(*shape, build.mass)) {
    body.setUserPointer(this);
    // Placed before it is added, as the world takes the body's box from its transform at that
    // moment.
    body.setCenterOfMassTransform(placement);
    // Shards are small and fast enough to pass through a floor between two steps.
    const Vec3 size = glm::abs(build.size * build.scale);
    const float thinnest = std::min({size.x, size.y, size.z});
    // At a thickness of 0.2, a move over 0.1 in one step is swept with a sphere of radius 0.05.
    body.setCcdMotionThreshold(thinnest / 2);
    body.setCcdSweptSphereRadius(thinnest / 4);
    world.addRigidBody(&body, static_cast<int>(1u << build.layer), static_cast<int>(build.layersMet));
  }
  ~Solid() { world.removeRigidBody(&body); }

  btDynamicsWorld& world;
  Handle<Collider> collider;
  Build build;
  std::unique_ptr<btCollisionShape> shape;
  btRigidBody body;
  bool placed = true;
};

SolidWorld::SolidWorld() : configuration_(SmallPools()) {}
SolidWorld::~SolidWorld() = default;

SolidWorld::Solid* SolidWorld::Find(const Collider& collider) const {
  for (const auto& solid : solids_) {
    if (solid->collider.Identity() == collider.Identity()) return solid.get();
  }
  return nullptr;
}

void SolidWorld::Place(const PlacedShape& shape, const RigidBody* body) {
  const Build build(shape, body);
  const SceneObject& object = shape.collider->Object();
  const btTransform placement(ToBullet(object.Rotation()), ToBullet(object.PointToWorld(build.center)));
  Solid* solid = Find(*shape.collider);
  // An outdated solid stays unmarked until Step erases it.
  if (!solid || solid->build != build) {
    solid = solids_.emplace_back(std::make_unique<Solid>(world_, *shape.collider, build, placement)).get();
  }
  solid->placed = true;

  btRigidBody& rigid = solid->body;
  const bool moved = rigid.getWorldTransform().getOrigin().distance(placement.getOrigin()) > kMargin;
  rigid.setCenterOfMassTransform(placement);
  // The bounce of a pair is the product of theirs, so an obstacle leaves it to the body.
  rigid.setRestitution(body ? body->bounciness : 1);
  if (!body) return;
  // Woken here only if the game moved it or gave it speed or spin; waking it each step would keep
  // it from resting.
  if (!rigid.isActive() && (moved || body->velocity != Vec3(0) || body->angularVelocity != Vec3(0)))
    rigid.activate();
  // Set after the solid is made, since adding a body to the world gives it the world's own
  // gravity.
  rigid.setGravity(ToBullet(body->useGravity ? Physics::Get().gravity : Vec3(0)));
  rigid.setLinearVelocity(ToBullet(body->velocity));
  rigid.setAngularVelocity(ToBullet(glm::radians(body->angularVelocity)));
}

std::vector<Collision> SolidWorld::Step(float seconds) {
  // What slept on a solid that leaves must fall.
  if (std::erase_if(solids_, [](const auto& solid) { return !solid->placed; }) > 0) {
    for (const auto& solid : solids_) solid->body.activate();
  }
  for (const auto& solid : solids_) solid->placed = false;
  // With 0 substeps Bullet takes one step of exactly this length.
  world_.stepSimulation(seconds, 0);
  return NewCollisions();
}

// The collider must have been placed for this step, or Find returns null.
bool SolidWorld::Fetch(const Collider& collider, RigidBody& body) const {
  const Solid& solid = *Find(collider);
  const btTransform& placement = solid.body.getWorldTransform();
  const Quat rotation = FromBullet(placement.getRotation());
  body.Object().SetRotation(rotation);
  // Undoes the offset of Place: with a centre of (0, 1, 0), scale 2 and no rotation, a body at
  // height 5 puts its object at 3.
  body.Object().SetPosition(FromBullet(placement.getOrigin()) -
                            rotation * (solid.build.center * solid.build.scale));
  body.velocity = FromBullet(solid.body.getLinearVelocity());
  body.angularVelocity = glm::degrees(FromBullet(solid.body.getAngularVelocity()));
  return !solid.body.isActive();
}

std::vector<Collision> SolidWorld::NewCollisions() {
  const auto colliderOf = [](const btCollisionObject* body) {
    return static_cast<Solid*>(body->getUserPointer())->collider;
  };
  std::vector<Collision> begun;
  touching_.BeginStep();
  for (int pair = 0; pair < dispatcher_.getNumManifolds(); ++pair) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(pair);
    const Handle<Collider> a = colliderOf(manifold.getBody0()), b = colliderOf(manifold.getBody1());
    Collision forA{b}, forB{a};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& contact = manifold.getContactPoint(i);
      // Bullet also lists points that are near but apart; one counts only within the margin or if
      // it has pushed.
      if (contact.getDistance() > kMargin && contact.getAppliedImpulse() <= 0) continue;
      const Vec3 point = FromBullet(contact.getPositionWorldOnB()),
                 normal = FromBullet(contact.m_normalWorldOnB);
      // Bullet's normal points from B to A, so it suits A as it is and is turned round for B.
      forA.contacts.push_back({point, normal, a, b});
      forB.contacts.push_back({point, -normal, b, a});
      forA.impulse += normal * contact.getAppliedImpulse();
    }
    forB.impulse = -forA.impulse;
    // A pair without a counted point is not noted, so its first real touch is still new.
    if (!forA.contacts.empty() && touching_.Note(*a, *b)) begun.insert(begun.end(), {forA, forB});
  }
  return begun;
}

}  // namespace plummet

#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/shatter/convex_hull.h"
#include "platform/scene/scene_object.h"

namespace plummet {

// Cuts its object's mesh into shards. Each is a copy of the object that flies off and lasts two seconds.
class Shatters : public Component {
 public:
  // Messages that it answers, with a Vec3 and a vector of planes,
  static constexpr char kShatter[] = "Shatter";
  static constexpr char kSplit[] = "Split";
  // and that it may send, with the planes and with a vector of handles to the shards.
  static constexpr char kPreSplit[] = "PreSplit";
  static constexpr char kPostSplit[] = "PostSplit";

  static constexpr char kShardName[] = "debries";
  // The pieces of a ring are modelled upright, and laid flat by this turn.
  static constexpr Vec3 kLyingFlat{-90, 0, 0};

  // Both kinds cut alike.
  enum class HullType { Fast, Legacy };

  // By random planes through a point of the world, unless it has been shattered too often already.
  void Shatter(Vec3 point);
  // By planes of the world. The object is destroyed.
  void Split(const std::vector<Plane>& planes);

  int Generation() const { return generation; }
  void Generation(int value) { generation = std::max(value, 1); }
  int GenerationLimit() const { return generationLimit; }
  void GenerationLimit(int value) { generationLimit = std::max(value, 1); }
  int Cuts() const { return cuts; }
  void Cuts(int value) { cuts = std::max(value, 1); }
  bool IsFirstGeneration() const { return generation == 1; }
  bool IsLastGeneration() const { return generation >= generationLimit; }
  // Of the mesh, in the world.
  Vec3 Center() const;

  void Describe(Record& member) override;

  bool FillCut = true;
  bool SendPreSplitMessage = false;
  bool SendPostSplitMessage = false;
  HullType InternalHullType = HullType::Fast;

 private:
  void OnStart() override;
  void OnMessage(std::string_view name, const std::any& argument) override;

  std::vector<ConvexHull> Cut(const std::vector<Plane>& planes, const UvMapper& mapper) const;
  SceneObject& MakeShard(const ConvexHull& part, float shareOfMass) const;

  int generation = 1;
  int generationLimit = 3;
  int cuts = 2;
  ConvexHull hull;
};

// Pulls a shard down far harder than gravity does, so that it is soon out of the way.
class GravityControl : public Component {
 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Vec3 _compensate{0};
};

}  // namespace plummet

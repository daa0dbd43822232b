#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/util/award_text.h"
#include "framework/app/util/value_text.h"
#include "platform/core/numbers/color.h"
#include "platform/core/numbers/random.h"
#include "platform/core/routine.h"

namespace plummet {

class Camera;
class SceneObject;

// The game framework's odds and ends: delayed steps, conversions, small sums and curves.
class GameUtlis {
 public:
  enum class WaitType { Once, Reseapt };

  // Runs on the framework's host object, so it outlives its caller: capture handles and values only.
  static RoutineHandle Waits(float time, std::function<void()> callback);
  // The same, but dropped with its owner, whose `this` it may capture.
  static RoutineHandle Waits(Owner owner, float time, std::function<void()> callback);
  static Routine Wait(float time, std::function<void()> callback);
  static Routine Wait(float time, Vec3 point, Int2 pair, std::function<void(Vec3, Int2)> callback);

  // Whole numbers leave out `end`.
  static int RandomAmount(int end) { return RandomAmount(0, end); }
  static int RandomAmount(int start, int end) { return Random::Game().Int(start, end); }
  static float RandomAmount(float end) { return Random::Game().Float(0, end); }
  static std::string GetGUID();

  // Diamonds, from ten-thousandths.
  static std::string AwardToString(int64_t atoms) { return AwardText(atoms); }
  static std::string ToDiamondStringAtom(int64_t atoms, int decimals) { return DiamondText(atoms, decimals); }
  // An invalid text gives a clear colour.
  static Color ChangeColor(std::string_view text) { return Color::Parse(text).value_or(kClear); }
  static std::string ChangeColor(Color color);  // RRGGBBAA

  static std::string ArrayToString(const auto& values) { return JoinValues(values, ","); }
  static std::vector<std::string> DicToKeyArray(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.emplace_back(key);
    return keys;
  }
  static std::vector<std::string> DicToValueArray(const auto& map) {
    std::vector<std::string> values;
    for (const auto& [key, value] : map) values.emplace_back(value);
    return values;
  }
  static bool SearchFormElements(const auto& map, int key) { return map.contains(key); }
  // Everything but `id`.
  static std::vector<int> GetRarray(std::vector<int> values, int id);
  static bool GetArrayIsHaveItem(const std::vector<int64_t>& list, int64_t target);
  // At least 0.
  static int64_t GetListMaxItem(const std::vector<int64_t>& list);

  // Halves round down, and negative values towards zero.
  static int Round(double value);
  template <class T>
  static T RangeLimit(T current, T max, T min) {
    return std::max(std::min(current, max), min);
  }
  // 11 is 1 again, and so on in tens.
  static int GetID(int id) { return id <= 10 ? id : (id - 11) % 10 + 1; }
  // The exponent of a power of two, and how a large exponent is split into a unit and a rest.
  static int ExpToLog(int64_t number);
  static std::string GetSuffix(int64_t exponent);
  static int64_t GetArrayId(int64_t exponent);

  // From 0 to 360.
  static float Angle(Vec3 start, Vec3 end) { return SignedAngleBetween(end - start, {1, 0, 0}); }
  static float SignedAngleBetween(Vec3 a, Vec3 b);
  static Vec3 BezierCurve(Vec3 start, Vec3 control, Vec3 end, float t);
  // Evenly timed points of that curve, without its start and with its end.
  static std::vector<Vec3> Path(Vec3 start, Vec3 control, Vec3 end, int segmentNum);

  // Where the main camera shows a point, in the UI root's coordinates.
  static Vec2 WorldToUI(Vec3 worldPos);
  // The point one unit before the main camera that covers what `camera` shows, with z at 0.
  static Vec3 WorldToUI(const Camera& camera, Vec3 point);
  static Vec3 UIToWorld(const Camera& camera, Vec3 point) { return WorldToUI(camera, point); }
  // From UI units to pixels, with y up.
  static Vec3 GetRealPos(Vec3 point);
  // The design size, grown to the UI root's shape.
  static Vec2 Adapter();

  // What lies under the finger: any widget; the point and the object that the main camera shows there.
  static bool ClickUI();
  static Vec3 GetRayPos();
  static SceneObject* GetRayTarget();
};

}  // namespace plummet

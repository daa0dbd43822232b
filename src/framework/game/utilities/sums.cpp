/*
 * Stateless helpers for identifiers, colours, lists, rounding, power-of-two exponents, angles and
 * curves.
 */
#include <bit>
#include <cmath>

#include "framework/game/utilities/game_utilities.h"
#include "platform/core/numbers/saturate.h"
#include "platform/core/time.h"

namespace plummet {
namespace {

// None below 12, and one more from 22 and from 32.
int64_t UnitOf(int64_t exponent) { return std::clamp<int64_t>((exponent - 2) / 10, 0, 3); }

}  // namespace

std::string GameUtlis::GetGUID() {
  const uint64_t high = Random::Looks().Bits();
  const uint64_t low = Random::Looks().Bits() ^ static_cast<uint64_t>(Time::UnixMillis());
  // The literal 4 marks a random UUID. Shifting `low` by 50 leaves 14 bits, so the fourth group
  // stays between 8000 and bfff.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffffffffffff);
}

std::string GameUtlis::ChangeColor(Color color) {
  // Clamping keeps each channel at two digits; 0.5 becomes 127.5, rounds to 128 and prints as 80.
  const auto byte = [](float share) { return std::lround(std::clamp(share, 0.0f, 1.0f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::vector<int> GameUtlis::GetRarray(std::vector<int> values, int id) {
  std::erase(values, id);
  return values;
}

bool GameUtlis::GetArrayIsHaveItem(const std::vector<int64_t>& list, int64_t target) {
  return std::ranges::find(list, target) != list.end();
}

int64_t GameUtlis::GetListMaxItem(const std::vector<int64_t>& list) {
  return list.empty() ? 0 : std::max<int64_t>(std::ranges::max(list), 0);
}

int GameUtlis::Round(double value) {
  const int whole = Saturated<int>(value);
  // For 2.5 the rest is exactly 0.5 and the result 2; 2.6 gives 3. A negative rest never passes
  // the test, so -2.7 gives -2.
  return value - whole > 0.5 ? SaturatedSum(whole, 1) : whole;
}

int GameUtlis::ExpToLog(int64_t number) {
  // 1024 has a bit width of 11 and gives 10; numbers between powers round down.
  return number < 1 ? 0 : static_cast<int>(std::bit_width(static_cast<uint64_t>(number))) - 1;
}

std::string GameUtlis::GetSuffix(int64_t exponent) {
  constexpr const char* kSuffixes[] = {"", "K", "B", "M"};
  return kSuffixes[UnitOf(exponent)];
}

// Exponent 12 has unit 1 and leaves 2. The unit stops at 3, so 45 leaves 15.
int64_t GameUtlis::GetArrayId(int64_t exponent) { return exponent - 10 * UnitOf(exponent); }

float GameUtlis::SignedAngleBetween(Vec3 a, Vec3 b) {
  const float degrees = glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
  // atan2 yields only 0 to 180, so a downward `a` takes the other half: (0, -1, 0) against the x
  // axis is 90 and becomes 270.
  return a.y < 0 ? 360 - degrees : degrees;
}

Vec3 GameUtlis::BezierCurve(Vec3 start, Vec3 control, Vec3 end, float t) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

std::vector<Vec3> GameUtlis::Path(Vec3 start, Vec3 control, Vec3 end, int segmentNum) {
  std::vector<Vec3> points;
  // Four segments give t = 0.25, 0.5, 0.75 and 1; a count of zero or less gives no points.
  for (int i = 1; i <= segmentNum; ++i) {
    points.push_back(BezierCurve(start, control, end, static_cast<float>(i) / segmentNum));
  }
  return points;
}

}  // namespace plummet

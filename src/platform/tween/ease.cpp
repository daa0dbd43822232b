/*
 * Turns a share of time into eased progress, and a name into its easing. Both functions count
 * through the enumeration in threes, a family's In, Out and InOut, so kFamilies and kDirections
 * must keep its order.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace plummet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Bounce(float t) {
  // Runs backwards from 2.75 to 0 as t goes from 0 to 1. The arcs touch zero at 2.5, 2 and 1, and
  // the last one peaks at 1 when t is 1.
  const float left = 2.75f * (1 - t);
  const auto arc = [left](float middle, float height) { return height - (left - middle) * (left - middle); };
  if (left < 1) return arc(0, 1);
  if (left < 2) return arc(1.5f, 0.25f);
  return left < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// There, back and there again.
float Flash(float t) { return 1 - std::abs(std::fmod(3 * t, 2.0f) - 1); }

// Each family is given by its "in" curve, in the order of the enumeration; the other two mirror it.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", Bounce},
    {"Flash", [](float t) { return Flash(t) * Flash(t); }},
};
constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered exactly, as some curves miss them: Expo would begin at 2^-10.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Flash) return Flash(t);
  // Linear comes before the families, hence the 1. Value 5 gives index 4, so family 1, Quad, and
  // direction 1, Out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  if (index % 3 == 0) return in(t);
  // The "in" curve turned half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  if (index % 3 == 1) return 1 - in(1 - t);
  // Both halves are the "in" curve at half size, the second turned round. Quad gives 0.125 at 0.25
  // and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Flash") return Ease::Flash;
  int value = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view direction : kDirections) {
      // The whole remainder must match, so "InOutSine" fails under "In", where "OutSine" is left,
      // and is found under "InOut".
      if (name.starts_with(direction) && name.substr(direction.size()) == family.name)
        return static_cast<Ease>(value);
      // Counts every pair that does not match, so "OutQuad" arrives at 5.
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace plummet

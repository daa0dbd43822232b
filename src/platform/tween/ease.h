#pragma once

#include <optional>
#include <string_view>

namespace plummet {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash, Flash,
};
// clang-format on

// How far a tween has come when the share `t` of its time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace plummet

/*
 * Runs a number from one value to another and hands on each step, either as a widget's text or to
 * a callback. NumberText does the formatting for the text.
 */
#include "framework/app/tweens/target.h"
#include "framework/app/tweens/tw.h"
#include "framework/app/util/award_text.h"
#include "framework/app/util/util.h"

namespace plummet::tw {

std::string NumberText(int64_t value, NumberMode mode) {
  switch (mode) {
    case NumberMode::Plain:
      return std::to_string(value);
    case NumberMode::Kmbt:
      return Util::ToKMBTUnitString(value);
    case NumberMode::Thousands:
    case NumberMode::ThousandDecimals:
      return Util::ToThousandDecimalsString(static_cast<double>(value));
    case NumberMode::Award:
      return AwardText(value);
  }
  // Reached only by a value outside the modes above.
  return "";
}

TWAction TextIntFromTo(float duration, int64_t from, int64_t to, NumberMode mode, std::string prefix,
                       std::string suffix, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    if (!target.widget) return Tween();
    const auto show = [=, widget = target.widget](int64_t value) {
      const std::string number = NumberText(value, mode);
      // An empty number empties the whole text, without a lone prefix or suffix. With "+" and "
      // pts", 12 shows as "+12 pts".
      widget->SetText(number.empty() ? number : prefix + number + suffix);
    };
    return action.Configure(Tween::FromTo(target.owner, from, to, action.duration, show));
  });
}

TWAction NumberFromTo(float duration, float from, float to, std::function<void(float)> step, Ease ease) {
  return UnlessBody(duration, ease, [=](const Target& target, const TWAction& action) {
    // The target serves only as the tween's owner, so no widget is needed here.
    return action.Configure(Tween::FromTo(target.owner, from, to, action.duration, step));
  });
}

}  // namespace plummet::tw

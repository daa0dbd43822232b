/*
 * Turns a component's JSON into a tree of Layouts. LayoutReader::Read takes the structural keys
 * itself and hands the others to ReadSetting, which looks them up in the property table and reads
 * each value by the property's type; children go through Read again. Settings are sorted into the
 * order in which they must be applied, and transitions are flattened into steps sorted by start. A
 * fault at any depth throws out of Layout::Parse.
 */
#include "platform/ui/packages/layout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "platform/core/data/json_fwd.h"
#include "platform/ui/packages/package.h"

namespace plummet::ui {
namespace {

constexpr float kLargestNumber = 1e6f;
// Read skips these when it collects settings. A key missing from this list is taken for a
// property, and refused if there is none of that name.
constexpr std::string_view kStructure[] = {"name",        "item", "kind",  "hole",     "pin",
                                           "controllers", "show", "pages", "children", "transitions"};
// "left" and "top" add nothing, but are listed so that they may be written. "right bottom" gives
// Right and Bottom together, and an empty string gives None.
constexpr std::pair<std::string_view, Relation> kPins[] = {
    {"left", Relation::None},     {"center", Relation::Center}, {"right", Relation::Right},
    {"width", Relation::Width},   {"top", Relation::None},      {"middle", Relation::Middle},
    {"bottom", Relation::Bottom}, {"height", Relation::Height}};

// It must not return: the colour case of ReadValue would otherwise run on into the next case.
[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
  throw std::runtime_error(std::string(what) + " \"" + std::string(word) + "\"");
}

Relation ReadPin(const std::string& words) {
  Relation pin = Relation::None;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) {
    const auto found = std::ranges::find_if(kPins, [&](const auto& known) { return known.first == word; });
    if (found == std::end(kPins)) Refuse("unknown pin", word);
    pin = pin | found->second;
  }
  return pin;
}

// One number stands for all four, and a pair for both pairs.
Vec4 ReadNumbers(const Json& json) {
  const auto numbers = json.is_array() ? json.get<std::vector<float>>() : std::vector{json.get<float>()};
  // Four divides evenly by 1, 2 and 4 only, so three numbers or more than four are refused. The
  // test for empty comes first, as it guards the remainder from a zero divisor.
  if (numbers.empty() || 4 % numbers.size() != 0) Refuse("not one, two or four numbers:", json.dump());
  Vec4 all;
  // [3, 8] becomes 3, 8, 3, 8.
  for (int i = 0; i < 4; ++i)
    all[i] = std::clamp(numbers[i % numbers.size()], -kLargestNumber, kLargestNumber);
  return all;
}

// Its only state is the package against which the names of items are made whole, so one reader
// serves a whole tree.
class LayoutReader {
 public:
  explicit LayoutReader(std::string package) : package_(std::move(package)) {}

  // The document is not const, so that an absent member reads as an empty one.
  Layout Read(Json& node) const {
    Layout layout{node.value("name", ""), Qualified(node.value("item", ""), package_), node.value("kind", ""),
                  node.value("hole", ""), ReadPin(node.value("pin", ""))};
    for (const auto& [key, value] : node.items()) {
      if (std::ranges::find(kStructure, key) == std::end(kStructure))
        ReadSetting(key, value, "", layout.settings);
    }
    Sort(layout.settings);
    // Asking for an absent key adds a null to the node, and a null has no members to loop over, so
    // these tables may be left out.
    for (const auto& [name, pages] : node["controllers"].items()) pages.get_to(layout.controllers[name]);
    for (const auto& [name, pages] : node["show"].items()) pages.get_to(layout.shownOn[name]);
    for (const auto& [name, pages] : node["pages"].items()) {
      for (const auto& [page, settings] : pages.items())
        layout.pages[name][page] = ReadSettings(settings, "");
    }
    for (Json& child : node["children"]) layout.children.push_back(Read(child));
    for (const auto& [name, transition] : node["transitions"].items()) {
      layout.transitions.push_back(std::make_shared<TransitionLayout>(ReadTransition(name, transition)));
    }
    return layout;
  }

 private:
  // What is set inside an item comes first, so that a progress bar's value finds its bar in its final shape.
  static void Sort(Layout::Settings& settings) {
    // Properties point into the one property table, so comparing their addresses gives the order
    // of its rows, whatever the order in the JSON. A choice of page has no properties, hence a
    // null address, and leads its group. The sort is stable, so equal keys keep the order in which
    // they were read.
    std::ranges::stable_sort(settings, {}, [](const Setting& setting) {
      return std::pair(setting.path.empty(), reinterpret_cast<uintptr_t>(setting.properties.data()));
    });
  }

  // A value of the wrong JSON type throws from get. A colour ends up as four numbers, like any
  // other numeric value.
  Value ReadValue(const Json& json, Property::Type type) const {
    switch (type) {
      case Property::Type::Flag:
        return json.get<bool>();
      case Property::Type::Numbers:
        return ReadNumbers(json);
      case Property::Type::Color:
        if (const auto color = Color::Parse(json.get<std::string>())) return color->ToVec4();
        Refuse("unknown colour", json.get<std::string>());
      case Property::Type::Item:
        return Qualified(json.get<std::string>(), package_);
      default:
        return json.get<std::string>();
    }
  }

  // Handles one key and may add several settings. "set" goes down into named children and joins
  // their names with dots: {"set": {"bar": {"set": {"icon": {"alpha": 0.5}}}}} adds one setting of
  // "alpha" with the path "bar.icon".
  void ReadSetting(const std::string& key, const Json& value, const std::string& path,
                   Layout::Settings& settings) const {
    if (key == "set") {
      for (const auto& [child, inner] : value.items()) {
        std::ranges::move(ReadSettings(inner, path.empty() ? child : path + "." + child),
                          std::back_inserter(settings));
      }
    } else if (key == "select") {
      for (const auto& [controller, page] : value.items())
        settings.push_back({path, {}, controller, page.get<std::string>()});
    } else {
      // One name may cover rows for several classes, as "color" does for shapes and texts. The
      // value is read once, by the first row's type, so rows that share a name must also share a
      // type.
      const auto properties = Property::Named(key);
      if (properties.empty()) Refuse("unknown property", key);
      settings.push_back({path, properties, {}, ReadValue(value, properties[0].type)});
    }
  }

  Layout::Settings ReadSettings(const Json& object, const std::string& path) const {
    Layout::Settings settings;
    for (const auto& [key, value] : object.items()) ReadSetting(key, value, path, settings);
    // Pages and transition steps use this list as it is. Read sorts again after merging nested
    // lists into its own.
    Sort(settings);
    return settings;
  }

  // Splits one JSON step into a TransitionStep for each property. Take "from" {alpha 0, visible
  // true} and "to" {alpha 1}, at 0.2 for 0.5: "visible" is set at 0.2 and takes no time, and
  // "alpha" runs from 0 to 1 over 0.5 seconds.
  void ReadStep(Json& json, std::vector<TransitionStep>& steps) const {
    const std::string target = json.value("target", ""), easeName = json.value("ease", "OutQuad");
    const auto ease = EaseNamed(easeName);
    if (!ease) Refuse("unknown ease", easeName);
    const Layout::Settings starts = ReadSettings(json["from"], target);
    const Layout::Settings ends = ReadSettings(json["to"], target);
    const float start = json.value("at", 0.0f), seconds = std::max(json.value("for", 0.0f), 0.0f);

    // Values with no matching end go in first, so that at the same start they stay ahead of the
    // moving ones after the stable sort.
    for (const Setting& from : starts) {
      const bool ended = std::ranges::any_of(ends, [&](const Setting& to) { return to.SetsSameAs(from); });
      if (!ended) steps.push_back({from, {}, start, 0});
    }
    for (const Setting& to : ends) {
      TransitionStep& step = steps.emplace_back(TransitionStep{to, {}, start, seconds, *ease});
      for (const Setting& from : starts) {
        if (from.SetsSameAs(to)) step.from = from.value;
      }
    }
  }

  TransitionLayout ReadTransition(const std::string& name, Json& json) const {
    TransitionLayout transition{name, json.value("auto", false), json.value("loop", false)};
    auto& steps = transition.steps;
    // "steps" is the one member that a transition must have; without it, `at` throws.
    for (Json& step : json.at("steps")) {
      ReadStep(step, steps);
      // Taken from the JSON rather than from the finished steps, so {"at": 2} with nothing to set
      // still stretches the transition to 2 seconds. A step at 0.2 for 0.5 and another at 0.6 for
      // 0 give 0.7.
      transition.length =
          std::max(transition.length, step.value("at", 0.0f) + std::max(step.value("for", 0.0f), 0.0f));
    }
    std::ranges::stable_sort(steps, {}, &TransitionStep::start);
    for (auto step = steps.begin(); step != steps.end(); ++step) {
      // Looks only at the steps before this one, so the list must be sorted by now. If alpha goes
      // from 0 to 1 at 0 and from 1 to 0 at 1, only the first is marked.
      step->waitsAtStart =
          step->from && std::none_of(steps.begin(), step, [&](const TransitionStep& earlier) {
            return earlier.to.SetsSameAs(step->to);
          });
    }
    return transition;
  }

  std::string package_;
};

}  // namespace

Layout Layout::Parse(std::string_view json, const std::string& package) {
  // Not const, because Read adds the absent members that it asks for.
  Json document = Json::parse(json);
  return LayoutReader(package).Read(document);
}

}  // namespace plummet::ui

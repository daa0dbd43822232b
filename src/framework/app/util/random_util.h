#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/app/util/util.h"

namespace plummet {

// Chances, weighted picks and threshold lookups, all from the game's generator. A draw that is given a name
// explains itself in the debug log. Keys and weights of rows are functions or pointers to members.
class RandomUtil {
 public:
  // Without `max`.
  static int Range(int min, int max) { return Random::Game().Int(min, max); }
  // With `max`.
  static int FromTo(int min, int max) { return Range(min, max + 1); }
  static float FromTo(float min, float max) { return Random::Game().Float(min, max); }
  static int sign() { return Range(0, 2) == 0 ? -1 : 1; }
  static float value() { return Random::Game().Float(); }

  static bool IsInChance(double chance);
  // A chance in ten-thousandths.
  static bool GetRandomProb(int prob, std::string_view key);

  // 0 when nothing has any weight.
  static int RandomWeightIndex(const std::vector<int>& weights, std::string_view name = {});
  static int RandomWeightValue(const std::vector<int>& weights, std::string_view name = {}) {
    return weights.at(RandomWeightIndex(weights, name));
  }
  static int GetRandomByWeight(const std::vector<int>& weights, const std::vector<int>& ratios,
                               std::string_view name = {});
  static double GetRandomByWeight(const std::vector<int>& weights, const std::vector<double>& ratios,
                                  std::string_view name = {});

  // Null when no row has any weight.
  template <class T, std::invocable<const T&> Weight>
  static const T* GetRandomByWeight(const std::vector<T>& rows, Weight weight, std::string_view name = {}) {
    std::vector<int> weights;
    for (const T& row : rows) weights.push_back(std::invoke(weight, row));
    const auto draw = DrawByWeight(weights, name);
    if (!draw) return nullptr;
    Explain(name, "randomKey:{}, totalKey:{}", draw->key, draw->total);
    Explain(name, "totalWeight:{}", ValueText(rows[draw->index]));
    return &rows[draw->index];
  }

  // The last row whose key is at most the condition, or else the first. An empty table throws.
  template <class T>
  static const T& GetSuitData(const std::vector<T>& rows, auto key, double condition,
                              std::string_view name = {}) {
    const T* suited = &rows.at(0);
    for (const T& row : rows) {
      if (std::invoke(key, row) <= condition) suited = &row;
    }
    Explain(name, "condition:{}--result:{}", condition, ValueText(*suited));
    return *suited;
  }

  // One of the ratios, by the weights of the row that suits the condition.
  template <class T, class Ratio>
  static Ratio GetRandomByWeight(const std::vector<T>& rows, auto key, auto weights,
                                 const std::vector<Ratio>& ratios, double condition,
                                 std::string_view name = {}) {
    return GetRandomByWeight(std::invoke(weights, GetSuitData(rows, key, condition, name)), ratios, name);
  }

  template <class T>
  static T RandomAorB(T a, T b) {
    return sign() == 1 ? a : b;
  }

  static auto ArrayRandom(const auto& list) { return list.at(Range(0, static_cast<int>(list.size()))); }

  // No element keeps its place.
  template <class List>
  static List& Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i)]);
    return list;
  }

 private:
  struct Draw {
    int key;
    int total;
    int index = 0;
    int64_t runningSum = 0;
  };
  static std::optional<Draw> DrawByWeight(const std::vector<int>& weights, std::string_view name);

  template <class... Args>
  static void Explain(std::string_view name, fmt::format_string<Args...> format, Args&&... args) {
    if (!name.empty()) Util::LogDebug(name, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace plummet

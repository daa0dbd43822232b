/*
 * Reads and writes a sample structure as JSON text and checks which input is refused, then does
 * the same for Base64. One Describe serves both directions, and the order of its calls is the
 * order of the written members.
 */
#include "platform/core/data/record.h"

#include <gmock/gmock.h>

#include "platform/core/data/base64.h"

namespace plummet {
namespace {

enum class Fruit { Fig = 2, Lime = 5 };
// Found through the type of its argument, whose value is not used.
constexpr auto EnumNames(Fruit) {
  return std::to_array<Named<Fruit>>({{Fruit::Fig, "Fig"}, {Fruit::Lime, "Lime"}});
}

struct Basket {
  int size = 7;
  float weight = 0.1f;
  Fruit best = Fruit::Fig;
  std::map<Fruit, int64_t> counts;
  std::vector<std::string> notes;

  void Describe(Record& member) {
    member("size", size);
    member("weight", weight);
    member("best", best);
    member("counts", counts);
    member("notes", notes);
  }
};

TEST(Record, WritesWhatItReadsAndKeepsDefaultsForTheRest) {
  // The number is 2^53 + 1, which a double cannot hold, so integers must not pass through one. A
  // null keeps the default and an unknown member is ignored.
  const auto basket =
      Record::Parse<Basket>(R"({"counts": {"Lime": 9007199254740993}, "best": 5, "notes": null, "x": 1})");
  EXPECT_EQ(Record::ToText(basket),
            R"({"size":7,"weight":0.1,"best":5,"counts":{"Lime":9007199254740993},"notes":[]})");
}

TEST(Record, RefusesWhatItCannotHold) {
  // 3000000000 is beyond a 32-bit int, and 1e99 beyond a float.
  for (const char* text :
       {"", "null", "[]", R"({"size": "7"})", R"({"size": 1.5})", R"({"size": 3000000000})",
        R"({"weight": 1e99})", R"({"counts": {"Pear": 1}})", R"({"notes": [1]})", R"({"notes": {}})"}) {
    EXPECT_THROW(Record::Parse<Basket>(text), std::exception) << text;
  }
}

TEST(Base64, IsPaddedAndStrict) {
  EXPECT_EQ(ToBase64("ab?>\xff"), "YWI/Pv8=");
  EXPECT_EQ(FromBase64("YWI/Pv8="), "ab?>\xff");
  for (const char* text : {"YWI/Pv8", "YW*=", "=", "YQ==YQ=="})
    EXPECT_THROW(FromBase64(text), std::exception) << text;
}

}  // namespace
}  // namespace plummet

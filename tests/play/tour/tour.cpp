/*
 * Runs each leg of the tour once per phone, a phone being a language and a window size. SetUp
 * passes both to the game before a leg starts, and Look does the checking and the picture at each
 * stop.
 */
#include "play/tour/tour.h"

#include <fmt/core.h>

#include "play/tour/blemishes.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

constexpr Int2 kUsual{540, 960}, kTall{540, 1170}, kWide{960, 720};

// Every language in every window for the pictures; for the checks alone, each of them once will do.
std::vector<Phone> Phones() {
  // These four cover each language once and each size at least once; with the variable set there
  // are 4 x 3 = 12 phones.
  if (!std::getenv("PLUMMET_SHOTS")) return {{"en", kUsual}, {"es", kUsual}, {"zh", kWide}, {"ar", kTall}};
  std::vector<Phone> phones;
  for (const char* language : {"en", "es", "zh", "ar"}) {
    for (const Int2 size : {kUsual, kTall, kWide}) phones.push_back({language, size});
  }
  return phones;
}

}  // namespace

std::string Phone::Name() const { return fmt::format("{}_{}x{}", language, size.x, size.y); }

void Tour::SetUp() {
  options.size = GetParam().size;
  // The second letters n, s, h and r all differ, while the first would give English and Spanish
  // the same seed.
  options.seed = GetParam().language[1];
  QuietPlay::SetUp();
  Device(R"({"getString": {"SysLanguageCode": ")" + GetParam().language + "\"}}");
  Earning(true);
}

void Tour::Look(const std::string& screen, double afterSeconds) {
  Run(afterSeconds);
  // A failed assertion leaves Look at once, so a screen in the wrong language is neither inspected
  // nor pictured.
  ASSERT_EQ(LanguageMgr::curLanguageKey(), GetParam().language);
  for (const std::string& blemish : FindBlemishes()) ADD_FAILURE() << screen << ": " << blemish;
  // The name of a test with a parameter ends in a slash and the phone. That part is cut off
  // because the phone already names the folder, as in en_540x960/Hud_01_play_tip.
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  Shot(fmt::format("{}/{}_{:02}_{}", GetParam().Name(), test.substr(0, test.find('/')), ++looks_, screen));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(Phones()), testing::PrintToStringParamName());

}  // namespace plummet

/*
 * Checks how the language is chosen and how shown texts follow it. The first boot takes the
 * device's language and later ones the stored choice. A change of curLanguageKey then rewrites the
 * texts, prompts and icons of widgets registered with AddObserver, and sets the default font. A
 * small table written before the boot makes the rows, and the gaps in them, known to the tests.
 */
#include "platform/automation/ui_queries.h"
#include "platform/storage/preferences.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/input.h"
#include "platform/ui/widgets/loader.h"
#include "services/language/language_manager.h"
#include "services/tips/result_code.h"
#include "support/services_test.h"

namespace plummet {
namespace {

using namespace testing;

class Languages : public ServicesTest {
 protected:
  void BootWithSmallTable() {
    // A key can hold several names for one row, separated by #: here a widget's path, a plain text
    // and a text with colour markup. The font is given for Arabic alone, and the picture has no
    // Arabic.
    WriteAsset("jsonmeta/language_config.json", R"([
      {"textKey": "languageName", "es": "Español", "en": "English", "ar": "العربية"},
      {"textKey": "textFont", "ar": "Noto Sans Arabic"},
      {"textKey": "View.box.title#Hello#[color=#ffffff]Hi", "en": "Hello", "es": "Hola", "ar": "مرحبا"},
      {"textKey": "ui://General/coin", "en": "ui://General/coin", "es": "ui://General/star"}])");
    Boot();
  }
};

TEST_F(Languages, TheDeviceChoosesOnlyTheFirstTime) {
  const std::pair<std::string, const char*> cases[] = {
      {"AR", "ar"}, {"pt-BR", "en"}, {"", "en"}, {"zh", "zh"}};
  for (const auto& [device, chosen] : cases) {
    // Each case needs a fresh start and empty preferences, since a stored language would win over
    // the device.
    Start();
    Preferences::EraseAll();
    Device(R"({"getString": {"SysLanguageCode": ")" + device + "\"}}");
    Boot();
    EXPECT_EQ(LanguageMgr::curLanguageKey(), chosen);
  }
  EXPECT_THAT(TakeNativeCalls("SetKeyVal"), Contains(R"(SetKeyVal["AppLanguageCode","zh"])"));

  KillAndRestart();
  Boot();
  LanguageMgr::curLanguageKey("xx");
  EXPECT_THAT(TakeErrors(), ElementsAre("GameLanguage This language is not supported: xx"));
  EXPECT_EQ(LanguageMgr::curLanguageName(), "中文");
}

TEST_F(Languages, BoundWidgetsFollowTheLanguage) {
  WriteAsset("uibundles/Test/View.json", R"({"size": [500, 500], "children": [
    {"name": "box", "children": [{"name": "title", "kind": "text", "text": "by path"},
                                 {"name": "deep", "kind": "text", "text": "[color=#ffffff]Hi"}]},
    {"name": "input", "kind": "input", "prompt": "Hello"},
    {"name": "picture", "kind": "loader", "size": [50, 50], "url": "ui://General/coin"},
    {"name": "dropped", "kind": "text", "text": "Hello"}, {"name": "doomed", "kind": "text", "text": "Hello"},
    {"name": "other", "kind": "text", "text": "Other", "align": "left"}]})");
  BootWithSmallTable();
  auto& view = ui::Packages::Create<ui::Panel>("Test/View");
  LanguageMgr::AddObserver(view);
  LanguageMgr::RemoveObserver(view.Get("dropped"));
  // Disposed while still registered, so the next change of language must pass over it.
  view.Get("doomed").Dispose();
  Step();

  LanguageMgr::curLanguageKey("es");
  // The title is found by its path, as its own text is in no row, and deep by its text, which the
  // key holds together with its markup.
  EXPECT_EQ(view.Get("box.title").GetText(), "Hola");
  EXPECT_EQ(view.Get("box.deep").GetText(), "Hola");
  EXPECT_EQ(view.Get<ui::Input>("input").Prompt(), "Hola");
  EXPECT_EQ(view.Get("dropped").GetText(), "Hello");
  EXPECT_EQ(view.Get("other").GetText(), "Other");

  const std::string usualFont = ui::Stage::DefaultFont();
  LanguageMgr::curLanguageKey("ar");
  EXPECT_EQ(view.Get("picture").GetIcon(), "ui://General/star") << "its row has no Arabic";
  EXPECT_EQ(ui::Stage::DefaultFont(), "Noto Sans Arabic");
  LanguageMgr::SetText(view.Get("other"), "No such key");
  EXPECT_EQ(view.Get("other").GetText(), "No such key");
  EXPECT_EQ(view.Get<ui::Text>("other").Style().align, Align::End);
  LanguageMgr::curLanguageKey("en");
  // English has no font in the table, so the default must return to what it was before Arabic.
  EXPECT_EQ(ui::Stage::DefaultFont(), usualFont);
}

TEST_F(Languages, TestersGetASwitchAndHearOfMissingTexts) {
  StartOn(Platform::Editor);
  BootWithSmallTable();
  EXPECT_EQ(Translate("Hello"), "Hello");
  // Only the picture's row is reported. The font is missing for two languages, yet that is no
  // error.
  EXPECT_THAT(TakeErrors(), ElementsAre("LoadLanguageConfigError:ui://General/coin, miss:ar"));
  for (const char* next : {"语言=ar", "语言=es"}) {
    TapAt(CenterOf(Shown("languageTestBtn")));
    EXPECT_EQ(TextOf(Shown("languageTestBtn")), next);
  }
}

TEST_F(Languages, AnUnreadableTableLeavesEnglish) {
  // A number where a text belongs makes the whole table unusable, so keys are shown as they are.
  WriteAsset("jsonmeta/language_config.json", R"([{"textKey": "languageName", "es": 3}])");
  Boot();
  EXPECT_EQ(Translate("Hello"), "Hello");
  EXPECT_EQ(LanguageMgr::curLanguageName(), "English");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("language_config")));
}

TEST_F(Languages, EveryResultCodeHasItsTip) {
  Boot();
  for (const auto& code : EnumNames(ResultCode{}))
    EXPECT_TRUE(LanguageMgr::GetTextByKey(NameOf(code.value))) << code.name;
}

}  // namespace
}  // namespace plummet

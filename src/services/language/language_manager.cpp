/*
 * Carries the choice of language from the stored key to the visible texts. Init loads the key and
 * the table once, before either is used; curLanguageKey then replaces a key that the table does
 * not list with the device's language. Each change goes through ChangeTo, which saves the code,
 * tells the Sdk and then refreshes the font, the bound texts and the listeners.
 */
#include "services/language/language_manager.h"

#include <algorithm>

#include "framework/app/util/util.h"
#include "platform/storage/preferences.h"
#include "platform/ui/panel.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/text.h"
#include "services/sdk/sdk.h"

namespace plummet {
namespace {

std::string LowerCase(std::string text) {
  // std::tolower is undefined for most negative values, which a plain char can hold; hence the
  // cast.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

LanguageMgr& LanguageMgr::Init() {
  LanguageMgr& self = Instance();
  if (std::exchange(self._hadInit, true)) return self;
  // Read before RefreshDefaultFont can replace it, as it remains the font for languages that name
  // none.
  self.InitDefaultFont = ui::Stage::DefaultFont();
  self._languageKey = Preferences::GetString(SaveKey);
  self.table_ = LanguageTable::Load();
  self.RefreshDefaultFont();
  self._languageTestBtn.Create(TestModeButton::Corner::BottomRight, SwitchLanguage_Test);
  self._languageTestBtn.SetText("语言=" + self._languageKey);
  return self;
}

std::string LanguageMgr::curLanguageKey() {
  LanguageMgr& self = Init();
  if (!self.table_.FindLanguage(self._languageKey)) self.ChooseDeviceLanguage();
  return self._languageKey;
}

void LanguageMgr::curLanguageKey(const std::string& code) {
  LanguageMgr& self = Init();
  if (code == self._languageKey) return;
  if (!self.table_.FindLanguage(code))
    return LogError("GameLanguage This language is not supported: " + code);
  Util::Trace("GameLanguage change --> {}", code);
  self.ChangeTo(code);
}

void LanguageMgr::ChooseDeviceLanguage() {
  const Language* device = table_.FindLanguage(LowerCase(Sdk::GetSysLanguageCode()));
  const Language* english = table_.FindLanguage(DefaultLanguageKey);
  // front() needs at least one language; LanguageTable::Load sees to that by adding English to an
  // empty list.
  ChangeTo((device ? *device : english ? *english : table_.Languages().front()).code);
  Util::LogDebug("LanguagePresenter", "GameLanguage First Set --> " + _languageKey,
                 device ? "Type=Device" : "Type=Default");
}

void LanguageMgr::ChangeTo(const std::string& code) {
  _languageKey = code;
  Preferences::Set(SaveKey, code);
  Preferences::Save();
  Sdk::SetAppLanguageCode(code);
  OnLanguageChanged();
}

void LanguageMgr::OnLanguageChanged() {
  // The font comes first, so the texts are refreshed with it in place, and listeners hear of the
  // change once the bound texts are done.
  RefreshDefaultFont();
  bindings_.RefreshText(_languageKey);
  _languageTestBtn.SetText("语言=" + _languageKey);
  listener.EmitEvent(EventType::OnLanguageChange);
}

void LanguageMgr::RefreshDefaultFont() {
  const std::string* named = LanguageTable::Cell(table_.FindRow(LanguageTable::TextFont), _languageKey);
  const std::string& font = named && !named->empty() ? *named : InitDefaultFont;
  if (font == ui::Stage::DefaultFont()) return;
  ui::Stage::SetDefaultFont(font);
  Util::Trace("LanguageMgr 刷新默认字体={}", font);
}

// curLanguageKey returns only codes that the table lists, so the lookup is not null.
std::string LanguageMgr::curLanguageName() { return Init().table_.FindLanguage(curLanguageKey())->name; }

// Finds "ar" anywhere in the code, so a form such as "ar-EG" counts too.
bool LanguageMgr::IsRTLText() { return LowerCase(curLanguageKey()).find("ar") != std::string::npos; }

const std::vector<Language>& LanguageMgr::supportTypes() { return Init().table_.Languages(); }

void LanguageMgr::SwitchLanguage_Test() {
  const std::vector<Language>& languages = supportTypes();
  const auto current = std::ranges::find(languages, curLanguageKey(), &Language::code);
  // The last language wraps round to the first: with 3 of them, index 2 gives (2 + 1) % 3 = 0.
  curLanguageKey(languages[(current - languages.begin() + 1) % languages.size()].code);
}

void LanguageMgr::AddObserver(Handle<ui::Panel> component) {
  if (!component) return;
  LanguageMgr& self = Init();
  self.bindings_.RegisterObserver(*component, self.table_);
  self.bindings_.RefreshText(curLanguageKey());
}

void LanguageMgr::RemoveObserver(Handle<ui::Widget> widget) { Init().bindings_.Remove(widget); }

std::optional<std::string> LanguageMgr::GetTextByKey(const std::string& key) {
  const std::string* text = LanguageTable::Cell(Init().table_.FindRow(key), curLanguageKey());
  return text ? std::optional(*text) : std::nullopt;
}

std::string LanguageMgr::GetLanguageText(const std::string& key) {
  if (const auto text = GetTextByKey(key)) return *text;
  LogWarning("The language table has no such text，key=" + key + "，_languageKey=" + curLanguageKey());
  return key;
}

void LanguageMgr::SetText(ui::Widget& text, const std::string& key) {
  text.SetText(GetTextByKey(key).value_or(key));
  auto* field = text.As<ui::Text>();
  // Only Align::Start is turned; a centred text keeps its alignment.
  if (field && field->Style().align == Align::Start && IsRTLText()) field->SetAlign(Align::End);
}

}  // namespace plummet

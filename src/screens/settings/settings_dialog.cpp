/*
 * Shows the present settings and applies a change as soon as it is made, with no step to confirm.
 * Entering reads the state from the sound, vibration and language managers into the controls. A
 * change is first reported to tracking and then passed to its manager. The dialog itself keeps no
 * copy of the settings.
 */
#include "screens/settings/settings_dialog.h"

#include "framework/app/sound/audio_manager.h"
#include "framework/app/sound/vibration_manager.h"
#include "game/track_config.h"
#include "platform/ui/widgets/combo_box.h"
#include "screens/debug/debug_panel.h"
#include "screens/kelvo_sdk.h"
#include "services/language/language_manager.h"
#include "services/sdk/sdk_track.h"

namespace plummet {

void SetView::OnInit() { SetContentWith("SetView", kName, FixMode::Center); }

void SetView::OnEnter() {
  // The managers use one name for both directions: without an argument it reads the state, with
  // one it sets it.
  AddToggle("_AudioBtn", Setting::Sound, SAudioManager::instance().isSoundOpen(),
            [](bool on) { SAudioManager::instance().isSoundOpen(on); });
  AddToggle("_MusicBtn", Setting::Music, SAudioManager::instance().isMusicOpen(),
            [](bool on) { SAudioManager::instance().isMusicOpen(on); });
  AddToggle("_VibrationBtn", Setting::Vibration, SVibrationManager::instance().isVibrationOpen(),
            [](bool on) { SVibrationManager::instance().isVibrationOpen(on); });
  InitLanguages();

  AddButtonClick("_PrivacyBtn", KelvoSdk::Jump2PrivacyCenter);
  AddButtonClick("_TermsBtn", KelvoSdk::Jump2TermsUse);
  AddButtonClick("_ContactBtn", KelvoSdk::Jump2Email);
  AddButtonClick("_CloseBtn", [this] { Close(); });
  AddButtonClick("_TestBtn", [] { TestView::OpenDialog(); });
  // Without logging, the way to the debug panel is both hidden and closed to touches.
  Child("_TestBtn").SetVisible(Util::IsLog());
  Child("_TestBtn").touchable = Util::IsLog();
}

void SetView::AddToggle(std::string_view button, Setting setting, bool isOn, std::function<void(bool)> turn) {
  // A deque leaves the earlier toggles at their addresses when another is added; a growing vector
  // could move them.
  GDToggleTools& toggle = toggles_.emplace_back(Child<ui::Panel>(button));
  // Set before the handler is attached, so showing the present state is not reported as a change
  // by the player.
  toggle.SetType(isOn);
  toggle.AddClick([setting, turn](ToggleType type) {
    Report(setting);
    turn(type == ToggleType::Open);
  });
}

void SetView::InitLanguages() {
  std::vector<ui::ComboBox::Choice> choices;
  for (const Language& language : LanguageMgr::supportTypes())
    choices.push_back({language.name, language.code});
  const Handle<ui::ComboBox> combo = Child<ui::ComboBox>("_Language");
  combo->SetChoices(std::move(choices));
  // Like the toggles, the box gets its value before anyone listens, so opening the dialog reports
  // nothing.
  combo->SetValue(LanguageMgr::curLanguageKey());
  combo->On(ui::Event::Changed, this, [combo] {
    Report(Setting::Language);
    LanguageMgr::curLanguageKey(combo->GetValue());
  });
}

void SetView::Report(Setting changed) {
  // The number sent is the enum's own value: Sound is 9, so Music is 10, Vibration 11 and Language
  // 12. Reordering the enum or inserting into it would change what tracking receives.
  SdkTrack::Track512Commit(TrackConfig::c_index, static_cast<int>(changed));
}

}  // namespace plummet

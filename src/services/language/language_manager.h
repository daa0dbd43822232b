#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/app/events/event_dispatch.h"
#include "platform/core/scope.h"
#include "services/language/text_bindings.h"
#include "services/test_mode_button.h"

namespace plummet {

// Chooses the player's language and keeps the UI's texts in it. Every view and dialog hands it its component;
// texts made in code come from GetLanguageText. The table is loaded on first use.
class LanguageMgr {
 public:
  enum class EventType { OnLanguageChange };

  class Listener : public SEventDispatch<EventType> {
   public:
    void OnLanguageChange(Owner owner, Callback callback) {
      Add(owner, EventType::OnLanguageChange, std::move(callback));
    }
  };

  static constexpr const char* SaveKey = "LanguageMgr_languageKey";
  static constexpr const char* DefaultLanguageKey = "en";

  static LanguageMgr& Instance() { return Single<LanguageMgr>(); }

  // The stored language; at first the device's, or English.
  static std::string curLanguageKey();
  // An unsupported code is logged and refused.
  static void curLanguageKey(const std::string& code);
  static std::string curLanguageName();
  static bool IsRTLText();
  static const std::vector<Language>& supportTypes();
  // For testers: on to the next language.
  static void SwitchLanguage_Test();
  static void HideTestBtn() { Instance()._languageTestBtn.Hide(); }

  // Translates the texts, prompts and pictures in the component whose content or path is a key, now and
  // whenever the language changes. What is added to it later needs a call of its own.
  static void AddObserver(Handle<ui::Panel> component);
  static void RemoveObserver(Handle<ui::Widget> widget);

  static std::optional<std::string> GetTextByKey(const std::string& key);
  // A key without a text is logged as a warning and stands for itself.
  static std::string GetLanguageText(const std::string& key);
  // Shows the key's text, or else the key. A left-aligned text goes right in a right-to-left language.
  static void SetText(ui::Widget& text, const std::string& key);

  Listener listener;

 private:
  static LanguageMgr& Init();
  void ChooseDeviceLanguage();
  void ChangeTo(const std::string& code);
  void OnLanguageChanged();
  void RefreshDefaultFont();

  bool _hadInit = false;
  std::string _languageKey;
  std::string InitDefaultFont;
  LanguageTable table_;
  TextBindings bindings_;
  TestModeButton _languageTestBtn;
};

// The current language's text for a key.
inline std::string Translate(const std::string& key) { return LanguageMgr::GetLanguageText(key); }

}  // namespace plummet

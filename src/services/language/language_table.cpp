/*
 * Reads the translations into rows of text by language code and answers lookups by key. Load
 * catches what Parse throws, so an absent or broken config still leaves a table with one language,
 * English. Keys such as "hud.title" are also listed under the part before the dot, for PathKeys.
 */
#include "services/language/language_table.h"

#include <nlohmann/json.hpp>

#include "framework/app/assets/json_meta.h"
#include "framework/app/util/util.h"

namespace plummet {
namespace {

constexpr const char* TextKey = "textKey";
constexpr const char* LanguageName = "languageName";
constexpr char Spilit = '#';

// "#" parts the keys of a row. After "=" it begins a colour in a rich text, which is its own key.
std::vector<std::string> SplitKeys(const std::string& joined) {
  // Starts with one empty key so that back() is valid. "hud.title#[color=#FF0000]Hi" gives
  // "hud.title" and "[color=#FF0000]Hi".
  std::vector<std::string> keys(1);
  for (const char letter : joined) {
    if (letter == Spilit && !keys.back().ends_with('=')) {
      keys.emplace_back();
    } else {
      keys.back() += letter;
    }
  }
  // Blank keys go, so "a##b" gives just "a" and "b"; spaces around other keys stay.
  std::erase_if(keys, [](const std::string& key) { return key.find_first_not_of(" \t\r\n") == key.npos; });
  return keys;
}

}  // namespace

LanguageTable LanguageTable::Parse(const std::string& json) {
  LanguageTable table;
  table.InitConfigDict(json);
  return table;
}

LanguageTable LanguageTable::Load() {
  LanguageTable table;
  try {
    if (const auto json = SJsonMeta::LoadText("language_config")) table = Parse(*json);
  } catch (const std::exception& failure) {
    LogError(fmt::format("language_config: {}", failure.what()));
    table = {};
  }
  if (table.languages_.empty()) table.languages_ = {{"en", "English"}};
  if (Util::IsLog()) table.ReportMissingCells();
  return table;
}

void LanguageTable::InitConfigDict(const std::string& json) {
  for (const Json& source : Json::parse(json)) {
    Row row;
    std::vector<Language> cells;
    for (const auto& cell : source.items()) {
      if (cell.key() == TextKey || cell.value().is_null()) continue;
      // The text goes into both the row and the list. A value that is not a string throws, and
      // Load then drops the whole table.
      cells.push_back({cell.key(), row[cell.key()] = cell.value().get<std::string>()});
    }
    for (const std::string& key : SplitKeys(source.value(TextKey, ""))) {
      AddKey(key, row);
      // This row defines the supported languages: its columns are the codes and its cells the
      // names, so a null cell leaves a language out.
      if (key == LanguageName) languages_ = cells;
    }
  }
}

void LanguageTable::AddKey(const std::string& key, const Row& row) {
  _languageConfigDict[key] = row;
  const size_t dot = key.find('.');
  // Without a dot, find gives npos, which fails the test, as does a first dot at the very end
  // ("Done.").
  if (dot < key.size() - 1) _textKeyList[key.substr(0, dot)].push_back(key);
}

void LanguageTable::ReportMissingCells() const {
  for (const auto& [key, row] : _languageConfigDict) {
    for (const Language& language : languages_) {
      // A font may be missing, since LanguageMgr::RefreshDefaultFont then uses the initial one.
      if (key != TextFont && !row.contains(language.code))
        LogError("LoadLanguageConfigError:" + key + ", miss:" + language.code);
    }
  }
}

const Language* LanguageTable::FindLanguage(std::string_view code) const {
  const auto found = std::ranges::find(languages_, code, &Language::code);
  return found == languages_.end() ? nullptr : &*found;
}

const LanguageTable::Row* LanguageTable::FindRow(const std::string& key) const {
  const auto found = _languageConfigDict.find(key);
  return found == _languageConfigDict.end() ? nullptr : &found->second;
}

const std::string* LanguageTable::Cell(const Row* row, const std::string& code) {
  return row && row->contains(code) ? &row->at(code) : nullptr;
}

std::vector<std::string> LanguageTable::PathKeys(const std::string& componentName) const {
  const auto found = _textKeyList.find(componentName);
  return found == _textKeyList.end() ? std::vector<std::string>() : found->second;
}

}  // namespace plummet

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plummet {

struct Language {
  std::string code;
  std::string name;
};

// The document "language_config": rows of texts by language code, each under one or more keys. A key such as
// "MainView.btn.title" also names a child by its path inside the component of that name.
class LanguageTable {
 public:
  using Row = std::map<std::string, std::string>;
  // The key of the optional row that names a font for each language.
  static constexpr const char* TextFont = "textFont";

  // A table that is missing or cannot be read knows only English, and no texts.
  static LanguageTable Load();
  // The table of that text; throws when it cannot be read.
  static LanguageTable Parse(const std::string& json);

  // In the table's order.
  const std::vector<Language>& Languages() const { return languages_; }
  // Each gives null when there is none.
  const Language* FindLanguage(std::string_view code) const;
  const Row* FindRow(const std::string& key) const;
  static const std::string* Cell(const Row* row, const std::string& code);

  std::vector<std::string> PathKeys(const std::string& componentName) const;

 private:
  void InitConfigDict(const std::string& json);
  void AddKey(const std::string& key, const Row& row);
  void ReportMissingCells() const;

  std::vector<Language> languages_;
  std::map<std::string, Row> _languageConfigDict;
  std::map<std::string, std::vector<std::string>> _textKeyList;
};

}  // namespace plummet

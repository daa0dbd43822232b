#pragma once

#include <map>

#include "platform/core/handle.h"
#include "services/language/language_table.h"

namespace plummet {

namespace ui {
class Panel;
class Widget;
}  // namespace ui

// The widgets whose text, prompt or picture comes from a row of the language table. They leave when disposed.
class TextBindings {
 public:
  // Binds what the table knows inside the component: by path first, then by content.
  void RegisterObserver(ui::Panel& component, const LanguageTable& table);
  void Remove(Handle<ui::Widget> widget) { _observerDict.erase(widget); }
  // Fills those that are not yet in this language. One whose row lacks it keeps what it shows.
  void RefreshText(const std::string& code);

 private:
  struct ConfigItem {
    const LanguageTable::Row* config;
    std::string currentKey;  // the language it shows
  };

  void Add2ObserverDict(ui::Widget& widget, const LanguageTable::Row* row);

  std::map<Handle<ui::Widget>, ConfigItem> _observerDict;
};

}  // namespace plummet

/*
 * Ties widgets to rows of the language table and fills them in whichever language is asked for.
 * RegisterObserver walks a component's tree and records a row for each match; the texts change
 * later, when RefreshText picks the cells for a code and hands them to Fill. The bindings hold
 * pointers to rows, so the table must keep those rows in place.
 */
#include "services/language/text_bindings.h"

#include "platform/ui/widgets/input.h"
#include "platform/ui/widgets/loader.h"

namespace plummet {
namespace {

void Fill(ui::Widget& widget, const std::string& text) {
  if (auto* input = widget.As<ui::Input>()) {
    input->SetPrompt(text);
  } else if (widget.As<ui::Loader>()) {
    widget.SetIcon(text);
  } else {
    widget.SetText(text);
  }
}

}  // namespace

void TextBindings::RegisterObserver(ui::Panel& component, const LanguageTable& table) {
  for (const std::string& prefix : {component.name, component.ItemName()}) {
    for (const std::string& key : table.PathKeys(prefix)) {
      // Drops the prefix and its dot: "MainView.btn.title" under "MainView" becomes the path
      // "btn.title".
      if (auto* text = component.Find<ui::Text>(key.substr(prefix.size() + 1)))
        Add2ObserverDict(*text, table.FindRow(key));
    }
  }

  for (ui::Widget* child : component.Children()) {
    if (auto* input = child->As<ui::Input>()) {
      // Here the prompt that the widget already holds serves as the key.
      Add2ObserverDict(*input, table.FindRow(input->Prompt()));
    } else if (child->As<ui::Text>()) {
      Add2ObserverDict(*child, table.FindRow(child->GetText()));
    } else if (auto* loader = child->As<ui::Loader>();
               loader && !dynamic_cast<ui::Panel*>(loader->Content())) {
      Add2ObserverDict(*loader, table.FindRow(loader->GetIcon()));
    } else if (auto* panel = child->As<ui::Panel>()) {
      RegisterObserver(*panel, table);
    }
  }
}

void TextBindings::Add2ObserverDict(ui::Widget& widget, const LanguageTable::Row* row) {
  // try_emplace keeps an existing binding, which is how a match by path wins over a later one by
  // content.
  if (row) _observerDict.try_emplace(widget, ConfigItem{row});
}

void TextBindings::RefreshText(const std::string& code) {
  std::erase_if(_observerDict, [](const auto& binding) { return !binding.first; });

  // Filling a loader builds widgets, which may come back here with bindings of their own.
  std::vector<std::pair<Handle<ui::Widget>, const std::string*>> stale;
  for (auto& [widget, item] : _observerDict) {
    const std::string* text = item.currentKey == code ? nullptr : LanguageTable::Cell(item.config, code);
    if (!text) continue;
    // Marked even when the cell is empty, so the same language is not looked up again.
    item.currentKey = code;
    if (!text->empty()) stale.emplace_back(widget, text);
  }
  for (const auto& [widget, text] : stale) {
    // Filling an earlier widget may have disposed of this one.
    if (widget) Fill(*widget, *text);
  }
}

}  // namespace plummet

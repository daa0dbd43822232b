#pragma once

#include <string>
#include <vector>

#include "platform/ui/widgets/button.h"

namespace plummet::ui {

// A button whose title is one of several choices; a click opens the list of them. It emits Changed when the
// player picks one, even the same again.
class ComboBox : public Button {
 public:
  struct Choice {
    std::string title;
    std::string value;
  };

  ComboBox();
  std::string_view Kind() const override { return "combo"; }

  // The component that opens, which has a child "list", and the item of that list's rows.
  std::string popupUrl;
  std::string rowUrl;

  // Selects the first.
  void SetChoices(std::vector<Choice> choices);
  const std::vector<Choice>& Choices() const { return choices_; }
  // -1 and empty when nothing is selected, which is where an unknown index or value leads.
  int SelectedIndex() const { return index_; }
  void SetSelectedIndex(int index);
  std::string GetValue() const;
  void SetValue(std::string_view value);

 private:
  void Open();
  void Close();
  void Pick(int index);

  std::vector<Choice> choices_;
  int index_ = -1;
  Handle<Panel> overlay_;
};

}  // namespace plummet::ui

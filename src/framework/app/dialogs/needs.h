#pragma once

#include <string>

#include "platform/ui/panel.h"

// What dialogs ask of the layers above them. They work without either.
namespace plummet {

class DialogTranslation {
 public:
  virtual ~DialogTranslation() = default;
  // Keeps the content's texts in the player's language.
  virtual void AddObserver(ui::Panel& content) = 0;
};

class AdPreparation {
 public:
  virtual ~AdPreparation() = default;
  virtual void PreShow(const std::string& pointName) = 0;
};

}  // namespace plummet

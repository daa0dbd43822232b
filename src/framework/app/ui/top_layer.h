#pragma once

#include <map>
#include <string>

#include "platform/ui/panel.h"

namespace plummet {

// A full-screen panel that stays above every view and dialog, for tips and flying icons. It lets touches
// through, and so do its named layers.
class STopUILayer : public ui::Panel {
 public:
  static STopUILayer& instance();

  // Made on first request.
  ui::Panel& GetLayer(const std::string& layerName);
  ui::Panel& operator[](const std::string& layerName) { return GetLayer(layerName); }
  ui::Panel& SetLayerOrder(const std::string& layerName, int order);

 private:
  ui::Panel& CreateLayer(const std::string& layerName);

  std::map<std::string, Handle<ui::Panel>> layers_;
};

}  // namespace plummet

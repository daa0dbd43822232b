#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scope.h"
#include "platform/ui/packages.h"
#include "platform/ui/packages/layout.h"
#include "platform/ui/packages/package.h"

namespace plummet::ui {

class Drawing;

// An item, read and ready to use: a component, a picture, a clip or a sound.
struct Item {
  std::string url;
  std::optional<Layout> layout;
  // A picture has one.
  std::vector<std::shared_ptr<Drawing>> frames;
  // Only for a clip.
  std::optional<float> fps;
  std::string sound;
};

// The packages in use, and their items, each read when it is first asked for and then kept.
class Catalogue {
 public:
  static Catalogue& Get() { return Single<Catalogue>(); }

  // Null when there is none.
  const Package* FindPackage(const std::string& name);
  bool IsAdded(const std::string& name) const { return packages_.contains(name); }
  // Empty when there is no such item.
  std::string Normalize(std::string_view url);

  // Both throw for an item that is missing or malformed, naming it. A clip's drawing is its first frame.
  const Item& ItemAt(std::string_view url);
  std::shared_ptr<Drawing> DrawingOf(std::string_view url);

  // The classes registered for items, by URL.
  std::map<std::string, Packages::Maker> makers;

 private:
  struct Address {
    const Package* package;
    std::string item;
  };

  std::optional<Address> Locate(std::string_view url);
  Item Load(const std::string& url, const Fillings& fillings, int depth);
  // Follows recipes down to files: SVG documents go to `layers`, and all else into the item.
  void Gather(const std::string& url, const Fillings& fillings, int depth, Item& item,
              std::vector<std::string>& layers);

  std::map<std::string, Package> packages_;
  std::map<std::string, Item, std::less<>> items_;
  // Each item that could not be read, with what was said of it.
  std::map<std::string, std::string, std::less<>> failed_;
};

}  // namespace plummet::ui

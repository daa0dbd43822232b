#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/panel.h"

namespace plummet::ui {

// The UI's assets (docs/ui-packages.md), and the widgets made from them. A URL is "ui://Package/item",
// "Package/item" or "ui://<package id><item id>". A package is added by its first use, except through an id.
class Packages {
 public:
  using Maker = std::function<std::unique_ptr<Widget>()>;

  // By name or as "uibundles/<name>". One that is missing or malformed throws, naming it.
  static void Add(std::string_view package);
  static bool IsAdded(std::string_view package);
  static bool Exists(std::string_view url) { return !Normalize(url).empty(); }
  // "ui://Package/item"; empty when there is no such item.
  static std::string Normalize(std::string_view url);
  static std::string Url(std::string_view package, std::string_view item);

  // A new widget without a parent, of the class registered for the item or else of its kind. An item that is
  // missing, malformed or not a T throws, naming it.
  template <class T = Widget>
  static T& Create(std::string_view url) {
    return static_cast<T&>(Build(url, {}, [](Widget& made) { return made.As<T>() != nullptr; }));
  }
  template <class T = Widget>
  static T& Create(std::string_view package, std::string_view item) {
    return Create<T>(Url(package, item));
  }

  // The same, but as a new T, which derives from the class of the item's kind.
  template <class T>
  static T& CreateAs(std::string_view url) {
    return static_cast<T&>(Build(url, std::make_unique<T>(), nullptr));
  }

  // From now on the item is made as a T, inside other components too.
  template <class T>
  static void Register(std::string_view url) {
    Register(url, [] { return std::make_unique<T>(); });
  }
  static void Register(std::string_view url, Maker maker);

  // The resource path of a sound item's clip; nothing for any other URL.
  static std::optional<std::string> SoundPath(std::string_view url);

  // Has the pictures and letters of the package's components prepared, a little in each drawn frame, so that
  // their first showing does not stall one.
  static void Warm(std::string_view package);
  // The same for what code builds and fills as a screen will show it, after all that waits; `making` builds
  // it anew for each step.
  static void Warm(std::function<Widget&()> making);
  // No warming is done while it is `held`.
  static void HoldWarming(bool held);

 private:
  static Widget& Build(std::string_view url, std::unique_ptr<Widget> blank, bool (*accepts)(Widget&));
};

}  // namespace plummet::ui

/*
 * Forwards the public calls on packages to the shared Catalogue and Warmer, and to a new Builder
 * for each widget. Nothing is stored here. Calls that need a package go through Needed, which
 * reads it on first use and throws if there is none.
 */
#include "platform/ui/packages.h"

#include <fmt/core.h>

#include "platform/ui/packages/builder.h"
#include "platform/ui/packages/warmer.h"

namespace plummet::ui {
namespace {

// Without a slash, npos + 1 wraps to 0 and the whole text is the name; "ui/Shop" gives "Shop".
std::string NameOfPackage(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

const Package& Needed(std::string_view path) {
  const Package* package = Catalogue::Get().FindPackage(NameOfPackage(path));
  if (!package) throw std::runtime_error(fmt::format("There is no UI package \"{}\"", path));
  return *package;
}

}  // namespace

// Looking the package up is what adds it.
void Packages::Add(std::string_view package) { Needed(package); }

bool Packages::IsAdded(std::string_view package) { return Catalogue::Get().IsAdded(NameOfPackage(package)); }

std::string Packages::Normalize(std::string_view url) { return Catalogue::Get().Normalize(url); }

std::string Packages::Url(std::string_view package, std::string_view item) {
  return fmt::format("ui://{}/{}", package, item);
}

void Packages::Register(std::string_view url, Maker maker) {
  // Keyed by the item's own normal URL, so a class registered under one spelling holds for them
  // all. This reads the item at once, and throws if it is missing or malformed.
  Catalogue::Get().makers[Catalogue::Get().ItemAt(url).url] = std::move(maker);
}

std::optional<std::string> Packages::SoundPath(std::string_view url) {
  if (!Exists(url)) return std::nullopt;
  const std::string& path = Catalogue::Get().ItemAt(url).sound;
  // An item that exists but has no sound gives nothing, just as a missing one does.
  return path.empty() ? std::nullopt : std::optional(path);
}

void Packages::Warm(std::string_view package) { Single<Warmer>().Add(Needed(package)); }

void Packages::Warm(std::function<Widget&()> making) { Single<Warmer>().Add(std::move(making)); }

void Packages::HoldWarming(bool held) { Single<Warmer>().Hold(held); }

Widget& Packages::Build(std::string_view url, std::unique_ptr<Widget> blank, bool (*accepts)(Widget&)) {
  Widget& widget = Builder().Build(Catalogue::Get().ItemAt(url), std::move(blank));
  // Without `accepts`, a widget of any class will do.
  if (accepts && !accepts(widget)) {
    widget.Dispose();
    throw std::runtime_error(fmt::format("{} is a {}, which is not the class asked for", url, widget.Kind()));
  }
  return widget;
}

}  // namespace plummet::ui

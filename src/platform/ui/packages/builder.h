#pragma once

#include <memory>

#include "platform/ui/packages/catalogue.h"

namespace plummet::ui {

// Makes the widgets that items and layouts describe.
class Builder {
 public:
  // A rehearsal leaves out the classes that the game has registered.
  explicit Builder(bool rehearsal = false) : rehearsal_(rehearsal) {}

  // Into `blank`, if there is one. A fault throws, naming the item, and leaves nothing behind.
  Widget& Build(const Item& item, std::unique_ptr<Widget> blank = nullptr);

 private:
  // Counts how deep items are nested, to catch one that contains itself.
  Builder Deeper() const;
  std::unique_ptr<Widget> Blank(const Item& item) const;
  std::unique_ptr<Widget> Blank(const Layout& layout) const;

  void Fill(Widget& widget, const Item& item) const;
  // `scope` is where the search for the controllers of "show" and "pages" begins.
  void Fill(Widget& widget, const Layout& layout, Panel* scope) const;
  void AddChild(Panel& parent, const Layout& layout) const;
  static void ShowOn(Widget& widget, Controller& controller, const Layout::Names& pages);
  static void Finish(Widget& widget);

  bool rehearsal_;
  int depth_ = 0;
};

}  // namespace plummet::ui

#pragma once

#include <gmock/gmock.h>

#include "platform/automation/ui_queries.h"
#include "platform/render/image.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "support/engine_test.h"

namespace plummet::ui {

// The window is 540 x 960, so a unit is half a pixel. The package "T" is the test's own.
class UiTest : public EngineTest {
 protected:
  static constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
      kNothing{0, 0, 0, 255};

  // Files must be written before the package is first used.
  void Write(const std::string& file, const std::string& content) {
    WriteAsset("uibundles/T/" + file, content);
  }
  void WriteSvg(const std::string& item, const std::string& body, const std::string& attributes = "") {
    Write(item + ".svg",
          R"(<svg width="100" height="100" viewBox="0 0 100 100" )" + attributes + ">" + body + "</svg>");
  }
  void WriteSquare(const std::string& item, const std::string& color) {
    WriteSvg(item, R"(<rect width="100" height="100" fill=")" + color + R"("/>)");
  }

  template <class T = Panel>
  T& Show(const std::string& layout) {
    Write("shown.json", layout);
    return Stage::Root().Add(Packages::Create<T>("T/shown"));
  }

  void Tap(std::string_view path) { TapAt(CenterOf(Shown(path))); }

  // At a point of the root.
  Pixel At(Vec2 units) { return engine->Screenshot().At(units * 0.5f); }

  // Writes the name into `heard` at each such event.
  void Note(Widget& widget, Event event, const std::string& note) {
    widget.On(event, Owner::App(), [this, note] { heard.push_back(note); });
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

MATCHER_P(LooksLike, pixel, "") {
  return std::abs(arg.r - pixel.r) + std::abs(arg.g - pixel.g) + std::abs(arg.b - pixel.b) < 16;
}

}  // namespace plummet::ui

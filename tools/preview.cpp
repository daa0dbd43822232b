// Draws one UI item over a coloured backdrop, for whoever is writing a layout.

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/render/image.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/shape.h"

namespace plummet {
namespace {

// An item of exactly this size counts as a whole screen, and Preview stretches it to the window;
// any other item keeps its own size.
constexpr Vec2 kFullScreen{1080, 1920};

struct Request {
  std::string item;
  std::string file;
  std::vector<int> size{540, 960};
  std::vector<std::string> pages;
  std::vector<std::string> texts;
  std::vector<std::string> rows;
  std::string backdrop = "#4f8fd8";
  float seconds = 2;
};

// Cuts at the first "=", so the value may hold more of them: "title=a=b" gives "title" and "a=b".
// Without one it throws, and main prints the message.
std::pair<std::string, std::string> Split(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw std::runtime_error("\"" + assignment + "\" has no \"=\"");
  return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}

// Rows go in first, so the pages and texts are applied to a panel that already holds them.
void Dress(ui::Panel& panel, const Request& request) {
  for (const std::string& row : request.rows) {
    const auto [path, item] = Split(row);
    panel.Get<ui::Panel>(path).Add(ui::Packages::Create(item));
  }
  for (const std::string& choice : request.pages) {
    const auto [path, page] = Split(choice);
    // The last dot parts the owner from its controller: "list.row.state" means "state" of the
    // child "list.row". Without a dot, npos + 1 wraps to 0, so the whole path names a controller
    // of the panel itself.
    const size_t dot = path.rfind('.');
    ui::Panel& owner = dot == path.npos ? panel : panel.Get<ui::Panel>(path.substr(0, dot));
    owner.GetController(path.substr(dot + 1)).Select(page);
  }
  for (const std::string& text : request.texts) {
    const auto [path, shown] = Split(text);
    panel.Get(path).SetText(shown);
  }
}

void Preview(const Request& request, const std::filesystem::path& scratch) {
  Engine engine({.saveFolder = scratch, .size = {request.size[0], request.size[1]}, .drivenFrom = 0});
  ui::Panel& root = ui::Stage::Root();
  auto& backdrop = ui::Stage::Backdrop().Add(ui::Make<ui::Shape>());
  // A colour that does not parse gives a black backdrop.
  backdrop.color = Color::Parse(request.backdrop).value_or(kBlack);
  backdrop.SetSize(root.Size());

  ui::Widget& widget = ui::Packages::Create(request.item);
  if (widget.Size() == kFullScreen) widget.SetSize(root.Size());
  widget.CenterIn(root.Size());
  // Pages, texts and rows have no effect on an item that is not a panel.
  if (ui::Panel* panel = widget.As<ui::Panel>()) Dress(*panel, request);
  root.Add(widget);
  // Sixty frames make a second: the default 2 runs 120 frames, 0.01 still runs one, and 0 runs
  // none.
  for (int frame = 0; frame < request.seconds * 60; ++frame) engine.Frame();
  engine.Screenshot().SavePng(request.file);
}

}  // namespace
}  // namespace plummet

int main(int argc, char** argv) {
  plummet::Request request;
  CLI::App app("Draws one UI item to a PNG file.");
  app.add_option("item", request.item, "Package/item")->required();
  app.add_option("file", request.file, "The picture to write")->required();
  // Exactly two numbers must come, as in "540x960", since Preview reads both by index.
  app.add_option("--size", request.size, "The window, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 4096));
  // One value for each flag, so several pages repeat it, and a positional argument after it is not
  // swallowed.
  app.add_option("--page", request.pages, "[child.]controller=page")->allow_extra_args(false);
  app.add_option("--text", request.texts, "child=text")->allow_extra_args(false);
  app.add_option("--add", request.rows, "child=Package/item: puts an item into a list")
      ->allow_extra_args(false);
  app.add_option("--backdrop", request.backdrop, "A colour");
  app.add_option("--time", request.seconds, "Seconds that pass before the picture is taken");
  CLI11_PARSE(app, argc, argv);

  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("plummet-preview-{}", getpid());
  // Held until the folder is removed, so that a failed preview cleans up too.
  std::string fault;
  try {
    plummet::Preview(request, scratch);
  } catch (const std::exception& failure) {
    fault = failure.what();
  } catch (const plummet::FatalError& failure) {
    fault = failure.text;
  }
  std::filesystem::remove_all(scratch);
  if (!fault.empty()) fmt::print(stderr, "{}\n", fault);
  return fault.empty() ? 0 : 1;
}

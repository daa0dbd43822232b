/*
 * Puts one faulty widget at a time on the running game's stage and checks that FindBlemishes
 * reports exactly that fault. Each sample is sound in all other respects, so one that trips a
 * second check fails the test.
 */
#include "play/tour/blemishes.h"

#include "platform/ui/stage.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text.h"
#include "play/play.h"
#include "services/language/language_manager.h"

namespace plummet {
namespace {

// A tour that finds nothing is worth only as much as its eye.
using Blemishes = Play;

TEST_F(Blemishes, EachKindIsSeen) {
  Launch();
  // In Spanish the search for Latin words is skipped, so "No thanks" can be caught only as a key
  // that has a translation.
  LanguageMgr::curLanguageKey("es");
  const auto expectOnly = [](ui::Widget& widget, Rect box, const char* blemish) {
    ui::Stage::Root().Add(widget).SetPosition(box.position);
    widget.SetSize(box.size);
    // Exactly one finding is allowed, so the game's own screen must be free of blemishes as well.
    EXPECT_THAT(FindBlemishes(), testing::ElementsAre(testing::HasSubstr(blemish)));
    // A sample left on the stage would add its fault to the next one's findings.
    widget.Dispose();
  };
  const auto text = [](const char* words, ui::TextFit fit = ui::TextFit::Shrink) -> ui::Widget& {
    auto& made = ui::Make<ui::Text>();
    made.SetFit(fit);
    made.SetText(words);
    return made;
  };
  const Rect roomy{{0, 0}, {600, 100}};
  expectOnly(text("\U0010FFFD"), roomy, "lacks a glyph");
  expectOnly(text("Quedan {value}"), roomy, "unfilled variable");
  expectOnly(text("No thanks"), roomy, "not translated");
  expectOnly(text("No, gracias"), {{0, 0}, {100, 100}}, "high");
  // The same words that shrink below the smallest type in a narrow box must, with Grow, stick out
  // of a box 20 high.
  expectOnly(text("No, gracias", ui::TextFit::Grow), {{0, 0}, {600, 20}}, "overflows");
  expectOnly(ui::Make<ui::Button>(), {{400, 900}, {200, 90}}, "is only 200 x 90");
  expectOnly(ui::Make<ui::Button>(), {{-50, 900}, {200, 200}}, "off the screen");
}

}  // namespace
}  // namespace plummet

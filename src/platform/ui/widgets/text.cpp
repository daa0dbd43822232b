/*
 * Turns a text into an image in steps: Substituted fills in the variables, Content reads the
 * result as markup or plain text, Layout places it, and Paint draws the sprite and then the
 * pictures. Layout and sprite are kept until a real change calls Invalidate, which also resizes a
 * widget that fits its text. Painting without a painter prepares sprites in a shared store, from
 * which a later paint takes the one with an equal key. Links are looked up in the same layout that
 * is painted.
 */
#include "platform/ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/text/text_image.h"
#include "platform/ui/packages/catalogue.h"
#include "platform/ui/paint/brush.h"
#include "platform/ui/paint/drawing.h"
#include "platform/ui/paint/picture_worker.h"
#include "platform/ui/stage.h"

namespace plummet::ui {
namespace {

// A line of letters is lower than a finger is thick.
constexpr float kLinkReach = 24;

// Texts made while warming, for a widget that shows the same text in the same box, at the same density. The
// first such widget takes it. They share the budget of what is made ahead.
struct MadeAhead {
  struct Made {
    std::unique_ptr<TextLayout> layout;
    std::shared_ptr<Sprite> sprite;
    // In pixels, as the sprite is; the density is only in the entry's key.
    Vec2 corner;
    PictureWorker::Reservation room;
  };
  std::map<std::string, Made, std::less<>> texts;
};

}  // namespace

void ForgetTextsMadeAhead() { Single<MadeAhead>().texts.clear(); }

namespace {

bool IsVariableName(std::string_view name) {
  // Taken as unsigned because std::isalnum is undefined for negative values, which the bytes of
  // UTF-8 letters can be.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

Text::Text() {
  OnFirst(Event::Click, this, [this](EventInfo& click) {
    const std::string* tag = LinkAt(ScreenToLocal(click.position));
    if (tag) Bubble(Event::Link, {.position = click.position, .link = *tag});
  });
}

Text::~Text() = default;

void Text::SetText(const std::string& text) {
  if (std::exchange(text_, text) != text) Invalidate();
}

std::string Text::ShownText() const { return Content().ToUtf8(); }

Text& Text::SetVariable(const std::string& variable, const std::string& value) {
  return Assign(variable, {value, false});
}

Text& Text::SetMarkupVariable(const std::string& variable, const std::string& markup) {
  return Assign(variable, {markup, true});
}

Text& Text::Assign(const std::string& key, Variable variable) {
  const auto [entry, isNew] = variables_.try_emplace(key);
  // An empty value equals the fresh entry, so a new key must count as a change too: its braces now
  // give way to nothing.
  if (std::exchange(entry->second, variable) != variable || isNew) Invalidate();
  return *this;
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) Invalidate();
}

void Text::SetColor(Color color) {
  if (std::exchange(style_.color, color) != color) Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(style_.fontSize, size) != size) Invalidate();
}

void Text::SetAlign(Align align) {
  if (std::exchange(style_.align, align) != align) Invalidate();
}

void Text::SetFit(TextFit fit) {
  if (std::exchange(fit_, fit) != fit) Invalidate();
}

void Text::SetRich(bool rich) {
  if (std::exchange(rich_, rich) != rich) Invalidate();
}

// Goes from one closing brace to the next and pairs it with the nearest opening brace before it. A
// variable that is set is replaced, an unset one with a default gives the default, and the rest
// stays as written: with name unset, "Hi {name=you}!" becomes "Hi you!". Values are not searched
// for variables again.
std::string Text::Substituted() const {
  std::string result;
  std::string_view rest = text_;
  for (size_t close; (close = rest.find('}')) != rest.npos; rest.remove_prefix(close + 1)) {
    const size_t open = rest.rfind('{', close);
    const std::string_view inside = open == rest.npos ? "" : rest.substr(open + 1, close - open - 1);
    const std::string_view key = inside.substr(0, inside.find('='));
    if (const auto set = variables_.find(key); set != variables_.end()) {
      const auto& [value, isMarkup] = set->second;
      // In a rich text a plain value is escaped, so that nothing in it is read as markup.
      result.append(rest.substr(0, open)).append(rich_ && !isMarkup ? StyledText::Escape(value) : value);
    } else if (IsVariableName(key) && key != inside) {
      // The key is shorter than the inside only when there is an equals sign, which the + 1 skips.
      result.append(rest.substr(0, open)).append(inside.substr(key.size() + 1));
    } else {
      result.append(rest.substr(0, close + 1));
    }
  }
  return result.append(rest);
}

StyledText Text::Content() const {
  return rich_ ? StyledText::FromMarkup(Substituted()) : StyledText::Plain(Substituted());
}

const TextLayout& Text::Layout() {
  if (!layout_) {
    TextStyle style = style_;
    // Height has to wrap, as the width is given, and Shrink keeps the style's own choice; with
    // other fits the text does not wrap.
    if (fit_ != TextFit::Shrink) style.wrap = fit_ == TextFit::Height;
    layout_ = std::make_unique<TextLayout>(TextLayout::Of(Content(), style, Size(), fit_ == TextFit::Shrink));
  }
  return *layout_;
}

void Text::Invalidate() {
  // Dropped before the sizes are set, because TextSize goes through Layout, which would otherwise
  // return the old one.
  layout_.reset();
  sprite_.reset();
  if (IsOnStage()) Stage::NoteChange();
  if (fit_ == TextFit::Grow) SetWidth(TextSize().x);
  if (fit_ == TextFit::Height) SetHeight(TextSize().y);
}

void Text::OnResized(Vec2) { Invalidate(); }

Vec2 Text::TextSize() { return Layout().size; }

Rect Text::LinkBox(std::string_view tag) {
  const auto& links = Layout().links;
  const auto found = std::ranges::find(links, tag, &TextLayout::Spot::name);
  return found == links.end() ? Rect{} : found->box;
}

const std::string* Text::LinkAt(Vec2 local) {
  if (!rich_) return nullptr;
  const std::string* nearest = nullptr;
  float least = kLinkReach;
  for (const auto& [box, tag] : Layout().links) {
    // The distance to the nearest point of the box, which is 0 inside it. A touch 10 below a link
    // still finds it, one 24 away does not, and of two equally near the first wins.
    const float distance = glm::distance(local, glm::clamp(local, box.position, box.End()));
    if (distance >= least) continue;
    least = distance;
    nearest = &tag;
  }
  return nearest;
}

Widget* Text::HitTest(Vec2 local) {
  // A link is hit as far as LinkAt reaches, even outside the box.
  if (LinkAt(local)) return this;
  return IsListenedTo(Event::Click) ? Widget::HitTest(local) : nullptr;
}

// Widgets with equal keys can take each other's images, so a new property that changes the look
// has to be added here. Content() stands beside Substituted() because a subclass may override it.
std::string Text::AheadKey(float density) const {
  const TextStyle& s = style_;
  const Vec4 color = s.color.ToVec4(), outline = s.outlineColor.ToVec4();
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}|{}|{}", Size().x,
                     Size().y, density, rich_, static_cast<int>(fit_), s.fontSize, color.r, color.g, color.b,
                     color.a, s.outline, outline.r, outline.g, outline.b, outline.a, s.shadow,
                     static_cast<int>(s.align), static_cast<int>(s.verticalAlign), s.wrap, s.underline,
                     Stage::DefaultFont(), Substituted(), Content().ToUtf8());
}

void Text::Paint(const Brush& brush) {
  // A margin of one font size on each side, for ink that reaches beyond the box.
  if (!brush.CanSee({Vec2(-style_.fontSize), Size() + 2 * style_.fontSize})) return;
  auto& ahead = Single<MadeAhead>().texts;
  // The key formats the whole text, so it is built only when the sprite is missing or of another
  // density.
  if (brush.painter && (!sprite_ || spriteDensity_ != brush.density)) {
    if (auto made = ahead.extract(AheadKey(brush.density))) {
      if (!layout_) layout_ = std::move(made.mapped().layout);
      sprite_ = std::move(made.mapped().sprite);
      spriteDensity_ = brush.density;
      spriteCorner_ = made.mapped().corner;
    }
  }
  // In play, at a new density the old text stays for this frame, and the next frame's pass makes it anew:
  // made here, it would be placed among the frame's drawing.
  const bool keepsOld = brush.painter && !brush.ordersOnly && !brush.WaitsFor(true);
  if (sprite_ && spriteDensity_ != brush.density && keepsOld) {
    Stage::NoteChange();
  } else if (!sprite_ || spriteDensity_ != brush.density) {
    TextImage text = TextImage::Of(Layout(), brush.density);
    sprite_ = std::make_shared<Sprite>(std::move(text.image));
    spriteDensity_ = brush.density;
    spriteCorner_ = text.corner;
    if (!brush.painter) {
      sprite_->Pack();
      // Without room in the budget the sprite simply stays with this widget.
      if (auto room = PictureWorker::Get().ReserveAhead(sprite_->HeldBytes())) {
        // The layout is copied, because this widget keeps its own and PaintPictures reads it next.
        ahead.insert_or_assign(AheadKey(brush.density),
                               MadeAhead::Made{std::make_unique<TextLayout>(*layout_), sprite_, spriteCorner_,
                                               std::move(*room)});
      }
    }
  }
  // Divided by the sprite's own density and not the brush's, so that an old sprite keeps its size:
  // 200 pixels at density 2 cover 100 units.
  brush.Draw(*sprite_, {spriteCorner_ / spriteDensity_, sprite_->Size() / spriteDensity_});
  PaintPictures(brush);
}

// A picture that is missing is logged once, and then left out.
void Text::PaintPictures(const Brush& brush) {
  // Reads layout_ directly, which holds because Paint never keeps a sprite without a layout. A
  // picture erased here stays out until the next Invalidate.
  std::erase_if(layout_->pictures, [&](const TextLayout::Spot& spot) {
    std::shared_ptr<Drawing> drawing;
    Guarded([&] { drawing = Catalogue::Get().DrawingOf(spot.name); });
    if (!drawing) return true;
    // Fits the whole picture into its spot: 100 by 50 in a spot of 40 by 40 has room for 0.4 and
    // 0.8, so it becomes 40 by 20.
    const Vec2 room = spot.box.size / drawing->Size();
    const Vec2 size = drawing->Size() * std::min(room.x, room.y);
    if (!brush.painter) return drawing->MakeAhead(size, brush.density), false;
    const auto sprite = drawing->SpriteFor(size, brush.density, brush.WaitsFor(false));
    // A sprite that is not ready is left out of this frame, but its spot is kept.
    if (sprite) brush.Draw(*sprite, {spot.box.Center() - size * 0.5f, size});
    return false;
  });
}

}  // namespace plummet::ui

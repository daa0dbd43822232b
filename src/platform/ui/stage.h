#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/ui/panel.h"

namespace plummet::ui {

class Input;

// The UI as a whole: its two trees, the keyboard's focus, and the keeper of widgets that have no parent.
class Stage {
 public:
  // Drawn over the 3D scene. It is scaled until the design size fits the window and then grows along the
  // other axis, so its Size() is at least the design size both ways.
  static Panel& Root();
  // The same, but drawn before the 3D scene, and never touched.
  static Panel& Backdrop();
  // 1080 x 1920 at first.
  static void SetDesignSize(Vec2 size);

  // What a touch at these window pixels would begin on; null for nothing.
  static Widget* WidgetAt(Vec2 pixels);

  // The input that has the keyboard, if any. A touch on an input focuses it, and one elsewhere ends that.
  static Input* Focused();
  static void Focus(Input* input);

  // The family that texts are set in before any fallback; every text follows a change at once.
  static const std::string& DefaultFont();
  static void SetDefaultFont(const std::string& family);

  // Plays a package's sound item once, unless the UI's sounds are switched off.
  static void PlaySound(std::string_view url, float volume = 1);
  static bool IsSoundOn();
  static void SetSoundOn(bool on);

  // Widgets that are not disposed, on the stage or off it.
  static int CountWidgets();

  // For the engine. Touch answers whether the 3D scene gets the event too.
  static bool Touch(const PointerEvent& event);
  static void Update(float seconds);
  // A frame of play, past the launch's first few, waits for the pictures that it shows for the first time,
  // and shows an old one until its replacement is ready. A still waits for them all. The backdrop comes
  // first: when new widgets have come on the stage, the pictures of both trees are ordered then.
  enum class Purpose { Play, Still };
  static void DrawBackdrop(Purpose purpose);
  // A widget on the stage shows something new, which the next frame makes and places before it draws.
  static void NoteChange() { Get().changed_ = true; }
  static void Draw(Purpose purpose);

  Stage();
  ~Stage();

 private:
  friend class Panel;
  friend class Widget;
  friend Widget& Adopt(std::unique_ptr<Widget> widget);

  // The stage, fitted to the window as it is now.
  static Stage& Get();
  static void Keep(std::unique_ptr<Widget> widget);
  // Takes a widget from its owner, be that a parent or the stage.
  static std::unique_ptr<Widget> Take(Widget& widget);
  static void Collect(Widget& widget, std::vector<Widget*>& all);
  static std::vector<Widget*> AllWidgets();
  void Fit();
  // Orders the pictures of both trees, if widgets have come or changed since the last time, and places them
  // as the frame waits for them; true if widgets had come.
  bool OrderPictures(Purpose purpose);

  Panel root_;
  Panel backdrop_;
  std::unordered_map<Widget*, std::unique_ptr<Widget>> parentless_;
  Vec2 designSize_{1080, 1920};
  Int2 fittedTo_{0};
  Handle<Widget> focused_;
  bool soundOn_ = true;
  bool arrived_ = false;  // widgets came on the stage since pictures were last ordered
  bool changed_ = false;  // or widgets there changed what they show
  bool opening_ = false;  // this frame shows widgets for the first time
};

}  // namespace plummet::ui

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/packages/value.h"
#include "platform/ui/widget.h"

namespace plummet::ui {

struct TransitionLayout;

// An animation that a layout gives its panel. It runs on frame time while the panel is on the stage; one
// marked "auto" starts whenever the panel enters the stage.
class Transition : public Tracked {
 public:
  Transition(Panel& panel, std::shared_ptr<const TransitionLayout> layout);

  const std::string& Name() const;
  // From its start, even if it is playing. The callback may capture the panel's `this`.
  void Play(std::function<void()> onComplete = {});
  // Leaves everything where it stands, without completing.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

 private:
  friend class Panel;

  // One property of one widget over one stretch of time.
  struct Track {
    Handle<Widget> target;
    Value from;
    enum { Waiting, Running, Done } state = Waiting;
  };

  void OnStageEntered();
  void Rewind();
  void Advance(float seconds);
  void Show(size_t index);

  std::shared_ptr<const TransitionLayout> layout_;
  std::vector<Track> tracks_;
  std::function<void()> onComplete_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace plummet::ui

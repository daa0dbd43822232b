/*
 * Shows one frame at a time as a picture's drawing and moves on by elapsed time within the range
 * set by Play.
 */
#include "platform/ui/widgets/clip.h"

#include <algorithm>

namespace plummet::ui {

void Clip::SetFrames(std::vector<std::shared_ptr<Drawing>> frames, float perSecond) {
  frames_ = std::move(frames);
  interval_ = 1 / std::clamp(perSecond, 0.01f, 1000.0f);
  Play(0, FrameCount() - 1, 0, 0);
}

// The max comes last, so that an empty clip gives 0, not -1.
int Clip::Nearest(int frame) const { return std::max(std::min(frame, FrameCount() - 1), 0); }

void Clip::SetFrame(int frame) {
  frame_ = Nearest(frame);
  SetDrawing(frames_.empty() ? nullptr : frames_[frame_]);
}

void Clip::Play(int first, int last, int times, int endAt) {
  first_ = Nearest(first);
  last_ = Nearest(last);
  timesLeft_ = times;
  endAt_ = endAt;
  shownFor_ = 0;
  playing = true;
  SetFrame(first_);
}

void Clip::Advance(float seconds) {
  if (playing) shownFor_ += seconds;
  // Catches up after a slow frame: at interval 0.1, 0.25 seconds steps twice and keeps 0.05.
  for (; playing && shownFor_ >= interval_; shownFor_ -= interval_) {
    if (frame_ < last_) {
      SetFrame(frame_ + 1);
    } else {
      // Times 0 never counts down; 2 replays once, then stops.
      playing = timesLeft_ <= 0 || --timesLeft_ > 0;
      SetFrame(playing ? first_ : endAt_);
    }
  }
}

}  // namespace plummet::ui

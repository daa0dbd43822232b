#pragma once

#include <vector>

#include "platform/ui/widgets/picture.h"

namespace plummet::ui {

// A movie clip: a picture that runs through frames. At first it loops over all of them.
class Clip : public Picture {
 public:
  std::string_view Kind() const override { return "clip"; }

  bool playing = true;

  void SetFrames(std::vector<std::shared_ptr<Drawing>> frames, float perSecond);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int Frame() const { return frame_; }
  // Here and below, a frame that it does not have means the nearest one.
  void SetFrame(int frame);
  // Plays from `first` to `last` that many times (0 is for ever), then stops on `endAt`.
  void Play(int first, int last, int times, int endAt);

 protected:
  void Advance(float seconds) override;

 private:
  int Nearest(int frame) const;

  std::vector<std::shared_ptr<Drawing>> frames_;
  float interval_ = 1;
  float shownFor_ = 0;
  int frame_ = 0;
  int first_ = 0;
  int last_ = 0;
  int timesLeft_ = 0;
  int endAt_ = 0;
};

}  // namespace plummet::ui

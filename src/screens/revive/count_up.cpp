/*
 * Raises the shown number by a fixed step per frame until it reaches the score; a new count stops
 * the one before it.
 */
#include "screens/revive/count_up.h"

#include "framework/app/sound/audio_manager.h"
#include "game/game_manager.h"

namespace plummet {
namespace {

constexpr int kFrames = 45;
constexpr int kTickEvery = 10;

Routine CountUp(Handle<ui::Widget> text, int score) {
  // A score of 1000 gives steps of 22 and takes 46 frames; a score of 20 gives steps of 1 and
  // takes 20.
  const int step = std::max(1, score / kFrames);
  for (int64_t count = 0; count < score;) {
    co_await NextFrame();
    count += step;
    text->SetText(std::to_string(count));
    if (count % kTickEvery == 0) SAudioManager::PlayUISound(GameMgr::Get().ResourceMgr.Number);
  }
  // The last step can overshoot, to 1012 for a score of 1000. For a score of 0 the loop is skipped
  // and this line alone writes the text.
  text->SetText(std::to_string(score));
}

}  // namespace

void TextTools::Refresh(int score) {
  StopChangeCount();
  counting_ = StartRoutine(_Text, CountUp(_Text, score));
}

}  // namespace plummet

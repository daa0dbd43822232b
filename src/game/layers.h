#pragma once

namespace plummet {

// The scene layers that the game gives a meaning. Whatever is loose meets neither its like nor the ball.
inline constexpr int kUiLayer = 5;
inline constexpr int kBallLayer = 8;
inline constexpr int kLooseLayer = 9;

}  // namespace plummet

#pragma once

#include <array>

namespace plummet {

// The colours that a level may draw. A row of one table goes with the same row of the other.
struct ColorConfig {
  static constexpr int kRows = 8;
  using Table = std::array<std::array<const char*, 2>, kRows>;

  // The pieces at the top of the tower, and further down.
  static constexpr Table BlockColor{{
      {"#2294FE", "#05DACD"},
      {"#FFD400", "#40EE8A"},
      {"#FF7C25", "#F6E311"},
      {"#F76EEC", "#57AAFF"},
      {"#F8CC2E", "#F96D55"},
      {"#32E5E7", "#427AE9"},
      {"#FF97A7", "#E46DEB"},
      {"#35FA68", "#00E4D6"},
  }};
  // The top of the background, and its bottom.
  static constexpr Table BGColor{{
      {"#27C5DD", "#C4ED89"},
      {"#857BDF", "#FCCDE8"},
      {"#4E3154", "#EC8794"},
      {"#605796", "#B0D8F0"},
      {"#55AFDC", "#FFB483"},
      {"#419DB2", "#F4E47E"},
      {"#1B5E8D", "#2AE8D7"},
      {"#27C5DD", "#C4ED89"},
  }};
};

}  // namespace plummet

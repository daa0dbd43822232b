#pragma once

#include "screens/quiet_play.h"

namespace plummet {

struct Phone {
  std::string language;
  Int2 size;

  std::string Name() const;
  friend void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.Name(); }
};

// A walk past every screen of the game, on one phone. Each of its tests is one leg of the walk; tools/gallery
// runs them all for their pictures.
class Tour : public QuietPlay, public testing::WithParamInterface<Phone> {
 protected:
  void SetUp() override;
  // Lets the screen settle, fails for each of its blemishes, and takes its picture.
  void Look(const std::string& screen, double afterSeconds = 1);

 private:
  int looks_ = 0;
};

}  // namespace plummet

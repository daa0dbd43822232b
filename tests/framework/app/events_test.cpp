/*
 * Checks the dispatcher that calls listeners by event number. Each listener belongs to an owner
 * and goes when the owner is removed or destroyed. The callbacks append letters to a string, so
 * its content shows who was called and in which order. Changes made during a delivery are the
 * delicate part, also when one delivery starts another.
 */
#include <gmock/gmock.h>

#include <optional>

#include "framework/app/events/event_dispatch.h"

namespace plummet {
namespace {

class Events : public testing::Test {
 protected:
  std::function<void()> Say(char letter) {
    return [=, this] { said += letter; };
  }
  std::string Emit(int event) {
    // Clears what earlier deliveries said, so each result stands alone.
    said.clear();
    events.EmitEvent(event);
    return said;
  }

  SEventDispatch<int> events;
  Tracked first, second;
  std::string said;
};

TEST_F(Events, ComeInOrderOfRegistrationAndGoWithTheirOwner) {
  // The optional lets the owner be destroyed in the middle of a delivery. Its listener x comes
  // right after and must not be called. The same callback added twice by one owner is called
  // twice.
  std::optional<Tracked> mortal(std::in_place);
  events.Add(first, 4, Say('a'));
  events.Add(second, 4, [&] { mortal.reset(); });
  events.Add(*mortal, 4, Say('x'));
  events.Add(second, 4, Say('b'));
  events.Add(first, 4, Say('a'));
  EXPECT_EQ(Emit(4), "aba");
  EXPECT_EQ(Emit(-1) + Emit(0) + Emit(9), "");
  events.Remove(first);
  EXPECT_EQ(Emit(4), "b");
}

// During the first delivery the removed owners still hear everything, the nested event included:
// "ibc". Afterwards only n is left. Even x is gone, though it was added after its owner's removal.
TEST_F(Events, ChangesWaitForTheOutermostDelivery) {
  events.Add(first, 0, [&] {
    events.Remove(second);
    events.Add(second, 0, Say('x'));
    events.Remove(first);
    events.Add(Owner::App(), 0, Say('n'));
    events.EmitEvent(1);
  });
  events.Add(second, 1, Say('i'));
  events.Add(second, 0, Say('b'));
  events.Add(second, 0, Say('c'));
  EXPECT_EQ(Emit(0), "ibc");
  EXPECT_EQ(Emit(0), "n");
}

// Only the failing callback goes; a, of the same owner, stays. The last part shows that removing
// and adding still take effect after a failure.
TEST_F(Events, AFailingCallbackIsDroppedAndTheOthersGoOn) {
  int failures = 0;
  events.Add(first, 0, Say('a'));
  events.Add(first, 0, [&] {
    ++failures;
    throw std::runtime_error("broken");
  });
  events.Add(second, 0, Say('b'));
  EXPECT_EQ(Emit(0), "ab");
  EXPECT_EQ(Emit(0), "ab");
  EXPECT_EQ(failures, 1);
  events.Remove(first);
  events.Add(second, 0, Say('c'));
  EXPECT_EQ(Emit(0), "bc") << "the lock is released";
}

}  // namespace
}  // namespace plummet

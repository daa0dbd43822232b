#include "platform/ui/paint/picture_worker.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <latch>

#include "platform/core/journal.h"
#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/ui/paint/drawing.h"
#include "platform/ui/paint/sprite.h"

namespace plummet::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A sprite whose one pixel tells which order made it.
std::shared_ptr<Sprite> Numbered(int number) {
  return std::make_shared<Sprite>(Image({1, 1}, {static_cast<uint8_t>(number), 0, 0, 255}));
}

int NumberOf(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Pixels().pixels[0].r : -1; }

// Runs under ThreadSanitizer.
class ThreadedPictureWorker : public testing::Test {
 protected:
  ThreadedPictureWorker() {
    RedirectLog([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  // The errors also went to the journal, where the next test would find them.
  ~ThreadedPictureWorker() override {
    RedirectLog({});
    Journal::Take();
  }

  std::vector<std::string> errors;  // written only while a worker stands, read after it is gone
};

TEST_F(ThreadedPictureWorker, EachOrderIsMadeOnceWhoeverComesFirst) {
  constexpr int kOrders = 200;
  std::atomic<int> made{0};
  std::vector<PictureWorker::Order> orders;
  {
    PictureWorker worker(3);
    for (int i = 0; i < kOrders; ++i) {
      orders.push_back(worker.Make(
          [&made, i] {
            ++made;
            return Numbered(i);
          },
          i % 3 == 0));
    }
    // The frame takes every other one, whether or not a thread has begun it.
    for (int i = 0; i < kOrders; i += 2) EXPECT_EQ(NumberOf(orders[i].Get()), i);
  }
  // What the threads had not begun when the worker ended is made by whoever asks.
  for (int i = 1; i < kOrders; i += 2) EXPECT_EQ(NumberOf(orders[i].Get()), i);
  EXPECT_EQ(made, kOrders);
}

TEST_F(ThreadedPictureWorker, WhatAFrameWaitsForGoesFirst) {
  std::latch begun(1), go(1);
  std::vector<int> sequence;  // written by the worker's one thread
  PictureWorker worker(1);
  const auto noting = [&](int number) {
    return [&, number] {
      sequence.push_back(number);
      return Numbered(number);
    };
  };
  const PictureWorker::Order first = worker.Make(
      [&] {
        begun.count_down();
        go.wait();
        return Numbered(0);
      },
      false);
  begun.wait();
  worker.Make(noting(1), false);
  const PictureWorker::Order hurried = worker.Make(noting(2), false);
  const PictureWorker::Order last = worker.Make(noting(3), false);
  worker.Make(noting(4), true);
  worker.Hurry(hurried);
  EXPECT_EQ(worker.Waiting(), 4u);
  EXPECT_FALSE(last.IsReady());
  EXPECT_EQ(last.IfReady(), nullptr);
  go.count_down();
  EXPECT_EQ(NumberOf(first.Get()), 0);
  // Asked for, it would be made here, out of the worker's turn.
  while (!last.IsReady()) {
    worker.HandOver();
    std::this_thread::yield();
  }
  EXPECT_THAT(sequence, ElementsAre(2, 4, 1, 3));
}

// Made by a thread, a sprite waits to be handed over at the start of a frame, so that none comes in the
// middle of a frame's drawing. One that a frame waits for is its own at once.
TEST_F(ThreadedPictureWorker, WhatTheThreadsMakeIsReadyOnceItIsHandedOver) {
  PictureWorker worker(1);
  std::latch made(1);
  const PictureWorker::Order order = worker.Make(
      [&] {
        made.count_down();
        return Numbered(1);
      },
      false);
  made.wait();
  // Long enough for the thread to be done with it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(order.IsReady());
  EXPECT_EQ(order.IfReady(), nullptr);
  while (!worker.HandOver()) std::this_thread::yield();
  EXPECT_EQ(NumberOf(order.IfReady()), 1);
  EXPECT_FALSE(worker.HandOver());

  const PictureWorker::Order waited = worker.Make([] { return Numbered(2); }, true);
  EXPECT_EQ(NumberOf(waited.Get()), 2);
  EXPECT_TRUE(waited.IsReady());
}

TEST_F(ThreadedPictureWorker, APictureThatFailsIsLoggedAndTheRestGoOn) {
  std::shared_ptr<Sprite> after;
  {
    PictureWorker worker(2);
    const PictureWorker::Order failed = worker.Make(
        []() -> std::shared_ptr<Sprite> { throw std::runtime_error("the paint ran out"); }, false);
    const PictureWorker::Order next = worker.Make([] { return Numbered(7); }, false);
    EXPECT_EQ(failed.Get(), nullptr);
    after = next.Get();
  }
  EXPECT_EQ(NumberOf(after), 7);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("the paint ran out")));
}

TEST_F(ThreadedPictureWorker, EndsSoonWithMuchLeftToDo) {
  constexpr int kOrders = 1000;
  std::atomic<int> made{0};
  const auto start = std::chrono::steady_clock::now();
  {
    PictureWorker worker(2);
    for (int i = 0; i < kOrders; ++i) {
      worker.Make(
          [&made] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++made;
            return Numbered(1);
          },
          false);
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_LT(made, kOrders / 10);
}

// Drawings rasterised by the application's worker, some ahead and some waited for, and one dropped while its
// orders wait; then the scope ends, as when a test starts the game again.
TEST_F(ThreadedPictureWorker, DrawingsAreMadeAtEverySizeAskedAndTheScopeEndsWithOrdersLeft) {
  const auto square = [](const std::string& color) {
    return std::make_shared<Drawing>(
        "ui://T/" + color,
        std::vector<std::string>{R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                 R"(<circle cx="20" cy="20" r="18" fill=")" +
                                 color + R"("/></svg>)"});
  };
  auto red = square("#f00"), blue = square("#00f");
  for (int size = 10; size < 40; ++size) {
    red->MakeAhead(Vec2(size), 1);
    blue->MakeAhead(Vec2(size), 2);
  }
  for (const int size : {12, 20, 33}) {
    const auto sprite = red->SpriteFor(Vec2(size), 1, true);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vec2(size));
    EXPECT_GT(sprite->Pixels().At({size / 2, size / 2}).r, 200);
  }
  blue.reset();
  Scope::End();
  EXPECT_THAT(errors, testing::IsEmpty());
}

// A sparkle is shown at many sizes around the game, and each screen should find its own still made; a large
// picture keeps only its last few sizes, as memory is tight.
TEST_F(ThreadedPictureWorker, ADrawingKeepsManySmallSizesAndAFewLargeOnes) {
  const auto circle = [](int side) {
    return std::make_shared<Drawing>(
        "ui://T/circle" + std::to_string(side),
        std::vector<std::string>{
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                        R"(<circle cx="{1}" cy="{1}" r="{1}" fill="#f00"/></svg>)",
                        side, side / 2)});
  };
  struct Case {
    int least;  // the sizes made are this and the 19 above it
    int kept;   // how many of them, the last made, are kept
  };
  for (const Case& each : {Case{10, 20}, Case{200, 8}}) {
    SCOPED_TRACE(each.least);
    const auto drawing = circle(each.least);
    constexpr int kSizes = 20;
    for (int size = each.least; size < each.least + kSizes; ++size) drawing->MakeAhead(Vec2(size), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PictureWorker::Get().Waiting() > 0) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the worker never finished";
      std::this_thread::yield();
    }
    // The last may still be on its way from a thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PictureWorker::Get().HandOver();
    // Newest first, as one that is not kept is ordered again, and that would put out another.
    for (int size = each.least + kSizes - 1; size >= each.least; --size) {
      const bool kept = size >= each.least + kSizes - each.kept;
      EXPECT_EQ(drawing->SpriteFor(Vec2(size), 1, false) != nullptr, kept) << size << " px";
    }
  }
  Scope::End();
}

// Many more flat pictures than their whole pixels would fit in the budget of what is made ahead, each
// ordered once the one before is made, as a warmer does over frames. They are small enough to share the
// sheet: a larger one is placed as it comes, and its texture keeps its whole room.
TEST_F(ThreadedPictureWorker, PicturesMadeAheadAreChargedAsTheyAreHeldPacked) {
  constexpr int kSide = 250;
  constexpr int kPictures = 3 * PictureWorker::kAheadBytes / (4 * kSide * kSide);
  std::vector<std::shared_ptr<Drawing>> drawings;
  for (int i = 0; i < kPictures; ++i) {
    drawings.push_back(
        std::make_shared<Drawing>("ui://T/flat" + std::to_string(i),
                                  std::vector<std::string>{fmt::format(
                                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                                      R"(<rect width="{0}" height="{0}" fill="#0f0"/></svg>)",
                                      kSide)}));
    drawings.back()->MakeAhead(Vec2(kSide), 1);
    // Whole, it is charged until it is made and packed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!PictureWorker::Get().ReserveAhead(PictureWorker::kAheadBytes - kSide * kSide)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "picture " << i << " keeps its whole room";
      std::this_thread::yield();
    }
  }
  // The last may still be on its way from the thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  PictureWorker::Get().HandOver();
  for (const auto& drawing : drawings) {
    const auto sprite = drawing->SpriteFor(Vec2(kSide), 1, false);
    ASSERT_TRUE(sprite) << drawing->Url() << " was turned away";
    EXPECT_EQ(sprite->Pixels().At({kSide / 2, kSide / 2}), (Pixel{0, 255, 0, 255}));
  }
  drawings.clear();
  Scope::End();
}

}  // namespace
}  // namespace plummet::ui

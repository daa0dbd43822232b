#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/scope.h"
#include "platform/render/image.h"

namespace plummet::ui {

class Sprite;

// Makes sprites on a few threads of its own, in the order asked, so that frames need not. What a frame is
// about to show goes before what is made ahead, and a frame that cannot do without a sprite makes it itself
// when no thread has begun it. It ends with the application scope: what it has not begun is dropped, and
// what it is making is finished first.
class PictureWorker {
 public:
  // Gives null for a picture that cannot be made, having said why.
  using Making = std::function<std::shared_ptr<Sprite>()>;
  // What the main thread does with a sprite that a thread made, as it is handed over.
  using Handing = std::function<void(Sprite&)>;

  // A sprite that is made, or waits to be.
  class Order {
   public:
    // Once it is made and handed over.
    bool IsReady() const;
    // Null while it is not ready.
    std::shared_ptr<Sprite> IfReady() const;
    // Makes it here if nobody has begun, or else waits for it.
    std::shared_ptr<Sprite> Get() const;

   private:
    friend class PictureWorker;
    struct Job;
    std::shared_ptr<Job> job_;
  };

  // Room taken from the budget of what is made ahead. Its copies share it, and it goes back when the last of
  // them goes. Any thread may shrink it or drop a copy.
  class Reservation {
   public:
    // Gives back what it holds beyond `bytes`.
    void ShrinkTo(int64_t bytes) const;

   private:
    friend class PictureWorker;
    struct Room;
    explicit Reservation(std::shared_ptr<Room> room) : room_(std::move(room)) {}
    std::shared_ptr<Room> room_;
  };

  // Pixels made ahead of need, and not yet wanted, are held to this, as memory is tight. They are held
  // packed, and what is being made counts whole until it is.
  static constexpr int64_t kAheadBytes = 6 << 20;

  static PictureWorker& Get() { return Single<PictureWorker>(); }

  explicit PictureWorker(int threads = DefaultThreads());
  PictureWorker(const PictureWorker&) = delete;
  ~PictureWorker();

  // After all that waits, or before it all if it is wanted `soon`.
  Order Make(Making making, bool soon, Handing handing = nullptr);
  // Empty when the budget has no room for that many bytes.
  std::optional<Reservation> ReserveAhead(int64_t bytes);
  // Puts it before all that waits, if it still waits.
  void Hurry(const Order& order);
  // How many orders the worker has not begun.
  size_t Waiting() const;
  // Makes ready what the threads have made since the last call, and tells whether there was any. Main
  // thread, once a frame before its pictures are placed: one that came while the frame draws would be placed
  // among its drawing, which makes the graphics driver finish that drawing first.
  bool HandOver();

 private:
  // Some of the cores, with one left to the frame and one to the graphics driver.
  static int DefaultThreads();
  void Work(const std::stop_token& stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::shared_ptr<Order::Job>> waiting_;
  std::vector<std::shared_ptr<Order::Job>> made_;  // by the threads, not yet handed over
  std::shared_ptr<std::atomic<int64_t>> aheadLeft_ = std::make_shared<std::atomic<int64_t>>(kAheadBytes);
  const SvgDecoding decoding_;
  // Last, so that they stop before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace plummet::ui

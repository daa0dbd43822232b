/*
 * Makes sprites on background threads and passes them to the main thread at a moment of its
 * choosing. Make queues a job, Work takes it from the front and runs it, and HandOver marks what
 * is finished as ready. Get can run a job itself, and the job's `begun` flag settles which thread
 * does. The mutex guards both queues and is not held while a sprite is made.
 */
#include "platform/ui/paint/picture_worker.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace plummet::ui {

struct PictureWorker::Order::Job {
  Job(Making making, Handing handing)
      : making(std::move(making)), handing(std::move(handing)), sprite(promise.get_future().share()) {}

  // Once, on whichever thread comes first.
  bool TryRun() {
    if (begun.exchange(true)) return false;
    std::shared_ptr<Sprite> made;
    try {
      made = making();
    } catch (const std::exception& failure) {
      LogError(std::string("A picture could not be made: ") + failure.what());
    }
    making = nullptr;
    // Set after a failure too, with null, or a caller in Get would wait forever.
    promise.set_value(std::move(made));
    return true;
  }

  Making making;
  Handing handing;  // main thread only
  std::atomic<bool> begun{false};
  std::atomic<bool> handedOver{false};
  // Declared before `sprite`, which the constructor initialises from it.
  std::promise<std::shared_ptr<Sprite>> promise;
  std::shared_future<std::shared_ptr<Sprite>> sprite;
};

// A sprite finished in mid-frame does not count until HandOver, or a Get, has marked it.
bool PictureWorker::Order::IsReady() const { return job_ && job_->handedOver; }

std::shared_ptr<Sprite> PictureWorker::Order::IfReady() const {
  return IsReady() ? job_->sprite.get() : nullptr;
}

// A job run here stays queued until a thread finds it begun and drops it, so its `handing` is not
// called.
std::shared_ptr<Sprite> PictureWorker::Order::Get() const {
  if (!job_) return nullptr;
  job_->TryRun();
  std::shared_ptr<Sprite> sprite = job_->sprite.get();
  job_->handedOver = true;
  return sprite;
}

struct PictureWorker::Reservation::Room {
  Room(std::shared_ptr<std::atomic<int64_t>> left, int64_t bytes) : left(std::move(left)), bytes(bytes) {}
  Room(const Room&) = delete;
  ~Room() { *left += bytes; }

  const std::shared_ptr<std::atomic<int64_t>> left;
  std::atomic<int64_t> bytes;
};

void PictureWorker::Reservation::ShrinkTo(int64_t bytes) const {
  int64_t held = room_->bytes.load();
  // A failed exchange reloads `held`, so shrinks that race each give back only their own
  // difference. From 4000 to 1000 returns 3000 now, and the destructor the last 1000.
  while (held > bytes && !room_->bytes.compare_exchange_weak(held, bytes)) {
  }
  if (held > bytes) *room_->left += held - bytes;
}

int PictureWorker::DefaultThreads() {
  constexpr int kMost = 3;
  // Eight cores give 3 threads, four give 2, and an unknown count, reported as 0, gives 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 2, 1, kMost);
}

PictureWorker::PictureWorker(int threads) {
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) {
      pthread_setname_np(pthread_self(), "pictures");
      Work(stop);
    });
  }
}

PictureWorker::~PictureWorker() {
  for (std::jthread& thread : threads_) thread.request_stop();
  for (std::jthread& thread : threads_) thread.join();
}

PictureWorker::Order PictureWorker::Make(Making making, bool soon, Handing handing) {
  Order order;
  order.job_ = std::make_shared<Order::Job>(std::move(making), std::move(handing));
  {
    const std::scoped_lock lock(mutex_);
    if (soon) {
      waiting_.push_front(order.job_);
    } else {
      waiting_.push_back(order.job_);
    }
  }
  wake_.notify_one();
  return order;
}

std::optional<PictureWorker::Reservation> PictureWorker::ReserveAhead(int64_t bytes) {
  // Other threads only give room back, so the check still holds at the subtraction as long as one
  // thread does all the reserving.
  if (*aheadLeft_ < bytes) return std::nullopt;
  *aheadLeft_ -= bytes;
  return Reservation(std::make_shared<Reservation::Room>(aheadLeft_, bytes));
}

void PictureWorker::Hurry(const Order& order) {
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(waiting_, order.job_);
  if (found == waiting_.end() || found == waiting_.begin()) return;
  // The others keep their order: hurrying C in A B C D gives C A B D.
  std::rotate(waiting_.begin(), found, found + 1);
}

size_t PictureWorker::Waiting() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<size_t>(
      std::ranges::count_if(waiting_, [](const auto& job) { return !job->begun.load(); }));
}

bool PictureWorker::HandOver() {
  std::vector<std::shared_ptr<Order::Job>> made;
  {
    const std::scoped_lock lock(mutex_);
    made.swap(made_);
  }
  for (const auto& job : made) {
    job->handedOver = true;
    const std::shared_ptr<Sprite>& sprite = job->sprite.get();
    if (job->handing && sprite) job->handing(*sprite);
    job->handing = nullptr;
  }
  return !made.empty();
}

void PictureWorker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true when a stop comes while jobs are queued; the second test then
  // leaves them unbegun.
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    std::shared_ptr<Order::Job> job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    const bool ranHere = job->TryRun();
    lock.lock();
    if (ranHere) made_.push_back(std::move(job));
  }
}

}  // namespace plummet::ui

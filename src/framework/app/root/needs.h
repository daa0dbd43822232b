#pragma once

#include <cstdint>

// What the application root asks of the layers above it. It runs without either.
namespace plummet {

// The native layer's trusted time. Without it the game clock stays unknown.
class NetworkTime {
 public:
  virtual ~NetworkTime() = default;
  virtual bool HadInitNtpTime() = 0;
  // Unix milliseconds.
  virtual int64_t GetCurrentNtpTime() = 0;
};

// The queue that hands other threads' work to the main thread. It must exist before any of them starts.
class MainThreadQueue {
 public:
  virtual ~MainThreadQueue() = default;
  virtual void Create() = 0;
};

}  // namespace plummet
